/*
 * Shared steps for widget tests. The constructor registers the widget types, which happens before
 * any SetUp runs. Objects hang under the canvas or a given parent, and an injected touch is
 * followed by one frame in which it can be handled.
 */
#include "tests/ui/widgets/support/WidgetTest.h"

#include "engine/ui/graphics/Image.h"
#include "ui/widgets/WidgetTypes.h"

namespace zorva::testing {

WidgetTest::WidgetTest() {
    ui::RegisterWidgetTypes();
}

engine::GameObject* WidgetTest::AddPanel(std::string name, engine::Rect area, engine::Component* parent) {
    return Add<engine::Image>(std::move(name), area, parent)->GetGameObject();
}

engine::GameObject* WidgetTest::ShowJson(std::string_view json) {
    engine::GameObject* root = InstantiateJson(json, canvas->GetTransform());
    SetGlobal("root", root);
    return root;
}

void WidgetTest::Touch(int fingerId, engine::PointerAction action, engine::Vector2 point) {
    engine::Input::PostTouch(fingerId, action, point);
    Step();
}

}  // namespace zorva::testing
