#pragma once

#include "base/Numbers.h"
#include "engine/ui/text/Font.h"

namespace zorva::ui::richtext {

/// The two measures of layout, in pixels. The table behind them is the font's own, keyed by character, size and style,
/// so measuring takes no room in the atlas and no size can spoil the numbers of another.
struct FontCache {
    static int PixelSize(int fontSize, float pixelsPerUnit) {
        return SaturatingCast<int>(static_cast<float>(fontSize) * pixelsPerUnit);
    }

    /// Takes no style: the engine draws every style from the one face, whose line metrics are the same for all of them.
    static int GetLineHeight(const engine::Font& font, int size) {
        return font.GetAscent(size) + font.GetDescent(size);
    }

    /// 0 for a character that the font lacks.
    static int GetAdvance(engine::Font& font, int size, engine::FontStyle style, char16_t ch) {
        return font.Measure(ch, size, style).advance;
    }
};

}  // namespace zorva::ui::richtext
