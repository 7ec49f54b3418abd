#include "ui/windows/HUDWindow.h"

#include "base/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/windows/camera/CameraManager.h"
#include "ui/windows/layers/UIManager.h"

namespace zorva::ui {

using namespace engine;

void HUDWindow::Describe(TypeBuilder<HUDWindow>& type) {
    type.Base<Windows>()
        .StaticProperty("instance", [] { return instance; })
        .Field("distanceScaleParm", &HUDWindow::distanceScaleParm)
        .Field("uiScale", &HUDWindow::uiScale)
        .Method("AddHudUi", &HUDWindow::AddHudUi)
        .Method("RemoveHudUi", &HUDWindow::RemoveHudUi)
        .Method("RemoveBind", &HUDWindow::RemoveBind)
        .Method("AddHudUpdate", &HUDWindow::AddHudUpdate, {nullptr})
        .Method("RemoveHudUpdate", &HUDWindow::RemoveHudUpdate)
        .Method("LayoutUI", &HUDWindow::LayoutUI)
        .Method("MoveToTargetPos", &HUDWindow::MoveToTargetPos)
        // Scripts call it, but nothing fades with distance.
        .Method("SetHudUiAlphaDistance", [](HUDWindow&, const Rest&) {});
}

void HUDWindow::Awake() {
    Windows::Awake();
    instance = this;
}

void HUDWindow::AddHudUi(GameObject& ui, Transform* bindObj, bool ingoreScale) {
    _hudUiDic.Set(&ui, {bindObj, ingoreScale});
    ui.GetTransform()->SetParent(GetTransform());
    ui.GetTransform()->SetLocalScale(Vector3::One);
    ui.SetActive(true);
}

void HUDWindow::Unfollow(const Key& ui, bool isHide) {
    _hudUiDic.Remove(ui);
    if (ui && isHide) return ui->SetActive(false);
    _hudUpdateDic.Remove(ui);
    Destroy(ui.get());
}

void HUDWindow::RemoveBind(GameObject* ui) {
    if (_hudUiDic.Remove(Key(ui))) ui->GetTransform()->SetPosition({-1000, -1000, 0});
}

void HUDWindow::AddHudUpdate(GameObject& ui, Callback updateFun, Value parm) {
    _hudUpdateDic.Set(&ui, {std::move(updateFun), std::move(parm)});
}

void HUDWindow::RemoveHudUpdate(GameObject* ui) {
    _hudUpdateDic.Remove(Key(ui));
}

void HUDWindow::LayoutUI(GameObject* ui, Transform* bindObj, bool ingoreScale) {
    Place(ui, {bindObj, ingoreScale});
}

void HUDWindow::MoveToTargetPos(GameObject& srcObj, Vector3 targetPos) const {
    srcObj.GetTransform()->SetPosition(CameraManager::instance().WorldToUI(targetPos, uiScale));
}

void HUDWindow::Place(const Key& ui, const Binding& binding) {
    const CameraManager& cameras = CameraManager::instance();
    if (!ui || !binding.target || !cameras.main_camera || !UIManager::Instance().ui_camera) {
        _exceptionKey.push_back(ui);
        return;
    }
    const Vector3 point = binding.target->GetPosition();
    const float distance = cameras.CameraDistance(point);
    if (distance == 0) return;  // The camera's own position has no place on the screen.
    MoveToTargetPos(*ui, point);
    if (!binding.ingoreScale) ui->GetTransform()->SetLocalScale(Vector3::One * (distanceScaleParm / distance));
}

void HUDWindow::Update() {
    followed.clear();
    for (const auto& [ui, binding] : _hudUiDic) followed.push_back(ui);

    for (const Key& ui : followed) {
        const Binding* binding = _hudUiDic.Find(ui);
        if (!binding) continue;
        Place(ui, *binding);
        const UpdateCall* update = _hudUpdateDic.Find(ui);
        if (update && update->function) update->function(Value(update->parm));
    }
    for (const Key& ui : std::exchange(_exceptionKey, {})) Unfollow(ui, true);
}

}  // namespace zorva::ui
