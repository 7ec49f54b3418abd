/*
 * Appends formatted lines to UTF-16 strings and lends out the pooled strings to build them in.
 */
#include "ui/widgets/Pools.h"

#include <fmt/args.h>

#include "base/Text.h"

namespace zorva::ui {

std::u16string& ObjectExtension::AppendLine(std::u16string& sb, std::string_view format,
                                            std::span<const std::string> args) {
    fmt::dynamic_format_arg_store<fmt::format_context> values;
    for (const std::string& each : args) values.push_back(each);
    // The line is formatted before `sb` is touched, so a format error that throws leaves it as it
    // was.
    return sb.append(ToUtf16(fmt::vformat(format, values))).append(u"\n");
}

PD<std::u16string> Pool::GetSB() {
    static constexpr Factory<std::u16string> factory{[](std::u16string& text) { text.clear(); }};
    return factory.create();
}

}  // namespace zorva::ui
