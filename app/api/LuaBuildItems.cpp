/*
 * Passes pointer events on a building's collider to the script function of the matching name,
 * after two checks that can swallow the event.
 */
#include "app/api/LuaBuildItems.h"

#include "base/TypeBuilder.h"
#include "scripting/host/GameGlobalData.h"
#include "ui/windows/layers/UIManager.h"
#include "world/scenes/SceneMove.h"

namespace zorva {

void LuaBuildItems::Describe(TypeBuilder<LuaBuildItems>& type) {
    type.Base<LuaItems>();
}

void LuaBuildItems::OnColliderPointer(engine::ColliderPointerEvent event) {
    // In the order of the events.
    constexpr std::string_view FunctionNames[] = {"OnMouseDown", "OnMouseUp", "OnMouseClick", "OnMouseOut"};

    // This test comes first, so over the UI the script's data is not even read.
    if (ui::UIManager::IsOverUI()) return;
    if (GameGlobalData::instance().getLuaData("CityData.isMove").AsBool() || SceneMove::isTouchTwo) return;
    // The event's number is the index: 2 calls "OnMouseClick".
    CallNamed(At(FunctionNames, static_cast<int>(event)), this);
}

}  // namespace zorva
