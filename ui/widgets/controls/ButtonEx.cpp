#include "ui/widgets/controls/ButtonEx.h"

#include "base/TypeBuilder.h"
#include "engine/ui/graphics/Graphic.h"

namespace zorva::ui {

void ButtonEx::Add(LuaTablePtr owner, LuaFunctionPtr call) {
    listener.Listen(onClick, std::move(owner), std::move(call), GetGameObject());
}

void ButtonEx::SetButtonEnable(bool enable) {
    SetInteractable(enable);
}

void ButtonEx::SetColor(engine::Color color) {
    if (engine::Graphic* graphic = GetTargetGraphic()) graphic->SetColor(color);
}

void ButtonEx::Describe(TypeBuilder<ButtonEx>& type) {
    type.Base<engine::Button>()
        .Method("Add", &ButtonEx::Add)
        .Method("SetButtonEnable", &ButtonEx::SetButtonEnable)
        .Method("SetColor", &ButtonEx::SetColor);
    DescribePublicPress(type);
}

}  // namespace zorva::ui
