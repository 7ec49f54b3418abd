#pragma once

#include <optional>

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/events/EventHandlers.h"
#include "scripting/lua/LuaVar.h"
#include "ui/widgets/eUILayer.h"

namespace zorva::ui {

/// An item that the player drags about on a top layer. After the drop it flies back to where it was at its start.
class UGUIDragDropItem : public engine::UIBehaviour,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    static void Describe(TypeBuilder<UGUIDragDropItem>& type);

    /// Also takes the present parent for the one to go back to. Without that layer it is dragged where it is.
    void SetLayer(eUILayer newLayer);
    /// The function gets that parent, and the object of the item that this one was dropped on, if any.
    void SetLuaReleaseFunc(LuaFunctionPtr function) { onDragDropReleaseLuaFunc = std::move(function); }

    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;

    /// Keeps the point that was grabbed under the pointer, rather than the pivot.
    bool isPrecision = false;
    /// The share of the way back that it would cover in a second.
    int speed = 10;
    eUILayer layer = eUILayer::Layer_EFFECT;

protected:
    void Awake() override { SetLayer(layer); }
    void Start() override { originPos = GetTransform()->GetPosition(); }
    void OnDestroy() override { onDragDropReleaseLuaFunc = nullptr; }

private:
    void Update() override;

    std::optional<engine::Vector3> PointUnder(const engine::PointerEventData& event) const;
    engine::GameObject* DropTarget(const engine::PointerEventData& event) const;

    engine::Vector3 offset;
    engine::Vector3 originPos;
    bool isMoveBack = false;
    Handle<engine::Transform> originParent;
    Handle<engine::Transform> dragParent;
    LuaFunctionPtr onDragDropReleaseLuaFunc;
};

}  // namespace zorva::ui
