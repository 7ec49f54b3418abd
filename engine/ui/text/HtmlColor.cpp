/*
 * Turns HTML colour text into a Color32. A leading # sends the rest to the hex reader; other text
 * is compared with the known names. Both ways build one 0xRRGGBBAA number, which is then cut into
 * channels, and a colour given without alpha becomes opaque.
 */
#include "engine/ui/text/HtmlColor.h"

#include <charconv>
#include <cstdint>

#include "base/Text.h"

namespace zorva::engine {
namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

constexpr NamedColor NamedColors[] = {
    {"aqua", 0x00FFFF},      {"black", 0x000000},   {"blue", 0x0000FF},    {"brown", 0xA52A2A},  {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},  {"fuchsia", 0xFF00FF}, {"gray", 0x808080},    {"green", 0x008000},  {"grey", 0x808080},
    {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xFFA500},  {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0},
    {"teal", 0x008080},      {"white", 0xFFFFFF},   {"yellow", 0xFFFF00},
};

Color32 FromRgba(uint32_t rgba) {
    const auto channel = [rgba](int shift) { return static_cast<uint8_t>(rgba >> shift); };
    return {channel(24), channel(16), channel(8), channel(0)};
}

/// 0xRGBA to 0xRRGGBBAA.
uint32_t DoubleDigits(uint32_t digits) {
    uint32_t doubled = 0;
    // Multiplying a digit by 0x11 repeats it: 0xF80C gives FF, 88, 00 and CC, so 0xFF8800CC.
    for (int shift = 12; shift >= 0; shift -= 4) doubled = doubled << 8 | (digits >> shift & 0xF) * 0x11;
    return doubled;
}

std::optional<Color32> ParseHex(std::string_view digits) {
    uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
    // from_chars stops quietly at the first character that is no hex digit, so the end must be
    // compared too: "12x" stops early and is refused. An empty string sets the error.
    if (error != std::errc() || stop != end) return std::nullopt;

    switch (digits.size()) {
        case 3: return FromRgba(DoubleDigits(value << 4 | 0xF));
        case 4: return FromRgba(DoubleDigits(value));
        case 6: return FromRgba(value << 8 | 0xFF);
        case 8: return FromRgba(value);
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<Color32> ParseHtmlColor(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    for (const NamedColor& color : NamedColors) {
        if (EqualsIgnoringCase(text, color.name)) return FromRgba(color.rgb << 8 | 0xFF);
    }
    return std::nullopt;
}

}  // namespace zorva::engine
