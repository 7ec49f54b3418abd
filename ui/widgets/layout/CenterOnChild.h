#pragma once

#include <optional>

#include "engine/ui/controls/ScrollRect.h"

namespace zorva::ui {

/// Brings the scroll view on its object to rest with the nearest active child of the content on its picking point:
/// after each drag, and once shortly after its start.
class CenterOnChild : public engine::Behaviour, public engine::IEndDragHandler, public engine::IBeginDragHandler {
public:
    /// The picking point is the view's pivot, or where the middle of an item in the view's top-left corner would be.
    enum class CenterMode { centerOnChild, centerOnItem };

    static void Describe(TypeBuilder<CenterOnChild>& type);

    void ComInit() { ReCenter(); }
    void ReCenter();
    void CenterOn(engine::Transform* target);
    engine::GameObject* GetCenteredObject() const { return centeredObject.get(); }

    void OnEndDrag(engine::PointerEventData& event) override;
    void OnBeginDrag(engine::PointerEventData&) override { centering = false; }

    /// Both get `parmSelf` and the child's object: when the content sets off, and when it has arrived.
    Callback onCenterCallBack;
    Callback onCenterFinished;
    Value parmSelf;
    Handle<engine::GameObject> defaultFirstCenteredObject;
    CenterMode centerMode = CenterMode::centerOnChild;
    float speed = 10;

protected:
    void Awake() override;
    void Start() override;

private:
    void Update() override;

    /// In the world. There is none without a content, or without the item that the mode needs.
    std::optional<engine::Vector3> CalPickingPoint() const;
    void CenterOn(engine::Transform& target, engine::Vector3 point);

    Handle<engine::GameObject> centeredObject;
    Handle<engine::ScrollRect> scroll;
    Handle<engine::Transform> content;
    engine::Vector3 targetPos;
    bool centering = false;
};

}  // namespace zorva::ui
