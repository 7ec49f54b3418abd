#pragma once

#include <string>
#include <string_view>

#include "ui/widgets/graphics/TextEx.h"

// What a rich label does to its text before the parser sees it.

namespace zorva::ui::richtext {

/// Turns the chat colours, emoticons, "[u]" and "[s]" of the bracket markup into the parser's. Runs Lua.
std::string ConvertChatMarkup(std::string_view text);

/// The text without the tags and codes that commonly occur and take no room, for best fit to measure. `effect` tells
/// which tags the label has put around it.
std::string FilterTextSpecialTags(std::string_view text, TextEffectType effect);

}  // namespace zorva::ui::richtext
