#pragma once

#include <string_view>

namespace zorva::ui {

/// Reads the rich-text tags of a label's text.
struct UGUITextTool {
    /// Steps over the rich-text tag at `index`, if there is one. `tagType` then is "b", "i", "size" or "color", and
    /// empty after a closing tag. Any seven characters from a "<" on pass for "<color=".
    static bool ParseSymbol(std::u16string_view text, size_t& index, std::string_view& tagType);
};

}  // namespace zorva::ui
