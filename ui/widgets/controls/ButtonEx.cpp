/*
 * Ties a button's click to a Lua function and lets scripts change its state and look. The listener
 * holds the connection from Add until OnDestroy releases it.
 */
#include "ui/widgets/controls/ButtonEx.h"

#include "base/TypeBuilder.h"
#include "ui/widgets/graphics/ImageEx.h"
#include "ui/widgets/graphics/SharedMaterials.h"

namespace zorva::ui {

void ButtonEx::Add(LuaTablePtr owner, LuaFunctionPtr call) {
    listener.Listen(onClick, std::move(owner), std::move(call), GetGameObject());
}

void ButtonEx::SetButtonEnable(bool enable) {
    SetInteractable(enable);
    // Without a target graphic, the one on the button's own object turns gray. SetColor has no
    // such fallback and then does nothing.
    engine::Graphic* graphic = GetTargetGraphic() ? GetTargetGraphic() : GetComponent<engine::Graphic>();
    // An ImageEx switches its gray material itself, so it must not reach the general branch.
    if (auto* image = dynamic_cast<ImageEx*>(graphic)) {
        image->SetGrayMat(!enable);
    } else if (graphic) {
        GrayMaterials::SetGraphicGray(*graphic, !enable);
    }
}

void ButtonEx::SetColor(engine::Color color) {
    if (engine::Graphic* graphic = GetTargetGraphic()) graphic->SetColor(color);
}

void ButtonEx::Describe(TypeBuilder<ButtonEx>& type) {
    type.Base<engine::Button>()
        .Method("Add", &ButtonEx::Add)
        .Named("owner", "call")
        .Method("SetButtonEnable", &ButtonEx::SetButtonEnable)
        .Named("isEnabled")
        .Method("SetColor", &ButtonEx::SetColor);
    DescribePublicPress(type);
}

}  // namespace zorva::ui
