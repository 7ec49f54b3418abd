#pragma once

#include "tests/ui/widgets/support/WidgetTest.h"
#include "ui/widgets/richtext/URichLabel.h"

namespace zorva::testing {

/// A label, the Lua global `label`, 400 x 300 with its bottom-left corner at (100, 100), and these symbols:
/// the font "Title", the cyan picture "gem" of 40 x 20, and the cartoons "5", "12" and "123" of 50 x 50, which show
/// red and then blue for 0.1 s each. Chat colour 5 is orange.
class RichTextTest : public WidgetTest {
protected:
    void SetUp() override;

    /// Sets the label's text and steps a frame.
    void Show(std::string markup);
    /// The screen point of a point in the label's layout space.
    static engine::Vector2 OnScreen(engine::Vector2 point) { return {100 + point.x, 400 - point.y}; }
    /// Those of all nodes, in order.
    std::vector<const ui::richtext::BaseData*> Entries() const;
    /// The label's draw object of that class, or null.
    template <class Draw>
    Draw* DrawOf() const {
        for (ui::richtext::DrawObject* draw : label->Draws()) {
            if (typeid(*draw) == typeid(Draw)) return static_cast<Draw*>(draw);
        }
        return nullptr;
    }

    ui::richtext::URichLabel* label = nullptr;
};

}  // namespace zorva::testing
