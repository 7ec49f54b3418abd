/*
 * Collects messages in the innermost live `MarkupErrors` and logs them from its destructor, unless
 * the text is among those lately reported.
 */
#include "ui/widgets/richtext/markup/MarkupErrors.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include "engine/device/Console.h"

namespace zorva::ui::richtext {
namespace {

/// The texts reported last, as keys: as many as a screen shows labels with errors, and some more.
std::array<size_t, 64> reported{};
size_t nextReported = 0;

}  // namespace

// The lowest bit is set so that no key is 0, which marks a free slot in `reported`. Parses can
// nest, and must end in reverse order.
MarkupErrors::MarkupErrors(std::u16string_view text)
    : outer(std::exchange(Current(), this)), textKey(std::hash<std::u16string_view>()(text) | 1) {}

MarkupErrors::~MarkupErrors() {
    Current() = outer;
    if (messages.empty() || std::ranges::count(reported, textKey) > 0) return;
    // Works as a ring: the 65th text overwrites the first.
    reported[nextReported++ % reported.size()] = textKey;
    for (const std::string& message : messages) engine::Console::LogError(message);
}

void MarkupErrors::LogError(std::string message) {
    MarkupErrors* const errors = Current();
    if (!errors) return engine::Console::LogError(message);
    if (errors->messages.size() < MostLogged && std::ranges::count(errors->messages, message) == 0)
        errors->messages.push_back(std::move(message));
}

MarkupErrors*& MarkupErrors::Current() {
    static MarkupErrors* current = nullptr;
    return current;
}

}  // namespace zorva::ui::richtext
