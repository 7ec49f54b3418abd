#pragma once

namespace zorva::engine {

/// Bit 0 is bold and bit 1 italic.
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

constexpr FontStyle operator|(FontStyle a, FontStyle b) {
    return static_cast<FontStyle>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasStyle(FontStyle style, FontStyle flag) {
    return (static_cast<int>(style) & static_cast<int>(flag)) != 0;
}

/// The nine positions inside a rectangle, row by row from the top.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// The share of the spare width that lies left of the content: 0, 0.5 or 1.
constexpr float ShareLeft(TextAnchor anchor) {
    return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}
/// The share of the spare height that lies above the content: 0, 0.5 or 1.
constexpr float ShareAbove(TextAnchor anchor) {
    const int row = static_cast<int>(anchor) / 3;
    return static_cast<float>(row) * 0.5f;
}

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

}  // namespace zorva::engine
