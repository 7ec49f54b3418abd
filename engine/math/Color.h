/*
 * Defines a float colour for calculation and a byte colour for storage, with implicit conversion
 * both ways. `Color` borrows most of its arithmetic and both comparisons from `Vector4`, so the
 * alpha is treated like the other channels. Going to bytes clamps and rounds through `ToByte`,
 * while going back divides by 255, so a byte survives the round trip unchanged.
 */
#pragma once

#include <cstdint>

#include "engine/math/Vector4.h"

namespace zorva::engine {

/// A colour of four floats, nominally 0..1. Starts as transparent black. `==` is approximate; `Equals` is exact.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    // Only declared here, because a class can't hold constexpr members of its own type while it is
    // incomplete; the values follow the struct.
    static const Color Clear, Black, White, Gray, Red, Green, Blue, Yellow, Cyan, Magenta;

    constexpr Color() = default;
    // Alpha defaults to opaque, unlike in the default constructor: `Color(0, 0, 0)` is black,
    // `Color()` is transparent.
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
    constexpr explicit Color(Vector4 rgba) : r(rgba.x), g(rgba.y), b(rgba.z), a(rgba.w) {}

    constexpr Vector4 ToVector4() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const { return Color(ToVector4() + other.ToVector4()); }
    constexpr Color operator-(Color other) const { return Color(ToVector4() - other.ToVector4()); }
    // Multiplies channel by channel, alpha included, so tinting with a half-transparent colour
    // also halves the alpha.
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return Color(ToVector4() * factor); }
    constexpr Color operator/(float divisor) const { return Color(ToVector4() / divisor); }
    friend constexpr Color operator*(float factor, Color color) { return color * factor; }
    constexpr Color& operator*=(Color other) { return *this = *this * other; }

    constexpr bool operator==(const Color& other) const { return ToVector4() == other.ToVector4(); }
    constexpr bool Equals(Color other) const { return ToVector4().Equals(other.ToVector4()); }

    static constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
    static constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, math::Clamp01(t)); }
};

inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Black{0, 0, 0};
inline constexpr Color Color::White{1, 1, 1};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::Red{1, 0, 0};
inline constexpr Color Color::Green{0, 1, 0};
inline constexpr Color Color::Blue{0, 0, 1};
inline constexpr Color Color::Yellow{1, 235 / 255.0f, 4 / 255.0f};
inline constexpr Color Color::Cyan{0, 1, 1};
inline constexpr Color Color::Magenta{1, 0, 1};

/// A colour of four bytes, as vertices and pixels store it. Converts to and from Color implicitly.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    constexpr Color32(Color color) : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Color32& other) const = default;

    /// Each channel is truncated.
    static constexpr Color32 Lerp(Color32 from, Color32 to, float t) {
        // Written so that NaN fails the test and gives 0. A factor within 0..1 keeps the blend
        // within 0..255, as converting a float outside the byte's range is undefined.
        const float factor = t > 0 ? math::Min(t, 1) : 0;
        const auto blend = [factor](float start, float end) {
            // Halfway from 0 to 255 is 127.5, which becomes 127; `ToByte(0.5f)` rounds the same
            // value to 128.
            return static_cast<std::uint8_t>(math::LerpUnclamped(start, end, factor));
        };
        return {blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b), blend(from.a, to.a)};
    }

    /// 0..1 to the nearest of 0..255; NaN gives 0.
    static constexpr std::uint8_t ToByte(float channel) {
        // Clamps before the cast for the same reason; adding a half turns truncation into
        // rounding.
        return channel > 0 ? static_cast<std::uint8_t>(math::Min(channel, 1) * 255 + 0.5f) : 0;
    }
};

}  // namespace zorva::engine
