#include "ui/widgets/richtext/markup/MarkupErrors.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>

#include "engine/device/Console.h"

namespace zorva::ui::richtext {
namespace {

/// The texts reported last, as keys: as many as a screen shows labels with errors, and some more.
std::array<size_t, 64> reported{};
size_t nextReported = 0;

}  // namespace

MarkupErrors::MarkupErrors(std::u16string_view text)
    : outer(std::exchange(Current(), this)), textKey(std::hash<std::u16string_view>()(text) | 1) {}

MarkupErrors::~MarkupErrors() {
    Current() = outer;
    if (kinds.empty() || std::ranges::count(reported, textKey) > 0) return;
    reported[nextReported++ % reported.size()] = textKey;
    for (const Kind& each : kinds) {
        engine::Console::LogError(
            each.count == 1 ? each.message : fmt::format("{} ({} times in this text)", each.message, each.count));
    }
}

void MarkupErrors::LogError(std::string_view kind, std::string message) {
    MarkupErrors* const errors = Current();
    if (!errors) return engine::Console::LogError(message);
    const auto known = std::ranges::find(errors->kinds, kind, &Kind::kind);
    if (known != errors->kinds.end()) {
        ++known->count;
    } else {
        errors->kinds.push_back({std::string(kind), std::move(message), 1});
    }
}

MarkupErrors*& MarkupErrors::Current() {
    static MarkupErrors* current = nullptr;
    return current;
}

}  // namespace zorva::ui::richtext
