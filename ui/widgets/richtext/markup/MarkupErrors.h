#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorva::ui::richtext {

/// Gathers the errors of one parse, and logs them when it ends. A label parses its text again at each layout, and
/// one text can repeat an error in each of its tags: so each kind of error is logged once for each text, with the
/// number of its repeats, and a text that has been reported lately is not reported again. Main thread only.
class MarkupErrors {
public:
    explicit MarkupErrors(std::u16string_view text);
    ~MarkupErrors();
    MarkupErrors(const MarkupErrors&) = delete;
    MarkupErrors& operator=(const MarkupErrors&) = delete;

    /// To the engine's error log, through the parse that runs, if any. `kind` tells repeats apart, and `message` is
    /// what the log shows for the first of them.
    static void LogError(std::string_view kind, std::string message);

private:
    struct Kind {
        std::string kind;
        std::string message;
        int count;
    };

    static MarkupErrors*& Current();

    MarkupErrors* const outer;
    const size_t textKey;
    std::vector<Kind> kinds;
};

}  // namespace zorva::ui::richtext
