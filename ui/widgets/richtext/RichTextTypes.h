/*
 * Declares the single call that registers the rich text types.
 */
#pragma once

namespace zorva::ui::richtext {

void RegisterRichTextTypes();

}  // namespace zorva::ui::richtext
