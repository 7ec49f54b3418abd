#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/text/TextStyle.h"

namespace zorva::engine {

/// How a label or button of the immediate interface looks.
struct GuiStyle {
    int fontSize = 14;
    Color textColor = Color::White;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

/// Labels and buttons that are drawn at once, on top of everything, for meters and test screens. Call these from
/// `OnGUI`, every frame. Rectangles are screen pixels from the top-left corner.
class Gui {
public:
    /// The text is neither wrapped nor cut.
    static void Label(Rect rect, std::string_view text, const GuiStyle& style = {});
    /// True in the frame in which a press that began on the button ends on it.
    static bool Button(Rect rect, std::string_view text,
                       const GuiStyle& style = {.alignment = TextAnchor::MiddleCenter});
};

}  // namespace zorva::engine
