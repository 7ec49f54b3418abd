#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/text/TextBounds.h"
#include "engine/ui/text/TextStyle.h"

namespace zorva::engine {

/// One UTF-16 unit of a text with what the tags around it ask for.
struct StyledCharacter {
    /// The code of a unit that takes no room: part of a tag, or the second half of a surrogate pair.
    static constexpr char32_t Hidden = 0;

    char32_t code = Hidden;
    FontStyle style = FontStyle::Normal;  ///< Added to the text's own style.
    std::optional<int> size;
    std::optional<Color32> color;
};

/// Gives one record per unit of `text`, in time linear in its length. With `richText` it reads the tags <b>, <i>,
/// <size=N> and <color=C>: a tag that is never closed holds to the end, and a malformed tag or a closing tag without
/// its opening one is ordinary text. Each character and each tag takes one glyph of `budget`, whose stacked marks are
/// hidden: the records end where the budget does.
void ParseTextMarkup(std::u16string_view text, bool richText, std::vector<StyledCharacter>& characters,
                     GlyphBudget& budget);

}  // namespace zorva::engine
