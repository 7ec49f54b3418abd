#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zorva::ui::richtext {

/// Gathers the errors of one parse, and logs them when it ends. A label parses its text again at each layout, and
/// one text can repeat an error in each of its tags: so each error is logged once for each text, as it stands, and a
/// text that has been reported lately is not reported again. Of a text with many different errors, only the first
/// `MostLogged` are logged. Main thread only.
class MarkupErrors {
public:
    static constexpr size_t MostLogged = 8;

    explicit MarkupErrors(std::u16string_view text);
    ~MarkupErrors();
    MarkupErrors(const MarkupErrors&) = delete;
    MarkupErrors& operator=(const MarkupErrors&) = delete;

    /// To the engine's error log, through the parse that runs, if any.
    static void LogError(std::string message);

private:
    static MarkupErrors*& Current();

    MarkupErrors* const outer;
    const size_t textKey;
    std::vector<std::string> messages;
};

}  // namespace zorva::ui::richtext
