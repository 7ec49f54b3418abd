/*
 * Holds the tagged main camera and uses it for conversions and distances. The camera is looked up
 * only on request, so `init` or `InitMainCamera` must run before the conversions, and again when
 * another camera takes over the tag.
 */
#include "ui/windows/camera/CameraManager.h"

#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/windows/layers/UIManager.h"

namespace zorva::ui {

using namespace engine;

void CameraManager::Describe(TypeBuilder<CameraManager>& type) {
    type.StaticProperty("instance", [] { return &instance(); })
        .Field("main_camera", &CameraManager::main_camera)
        .Field("ratioWH", &CameraManager::ratioWH)
        .Method("init", &CameraManager::init)
        .Method("InitMainCamera", &CameraManager::InitMainCamera)
        .Method("WorldToUI", &CameraManager::WorldToUI)
        .Method("CameraDistance", &CameraManager::CameraDistance)
        .Method("Destroy", &CameraManager::Destroy);
}

CameraManager& CameraManager::instance() {
    return Engine::Get<CameraManager>();
}

void CameraManager::InitMainCamera() {
    const GameObject* tagged = GameObject::FindWithTag("MainCamera");
    main_camera = tagged ? tagged->GetComponent<Camera>() : nullptr;
}

Vector3 CameraManager::WorldToUI(Vector3 point, float uiScale) const {
    // The factor scales all three components, depth included: (800, 400, 10) with 0.5 becomes
    // (400, 200, 5). The UI camera gets that depth as well, and only the result has its z set to
    // 0.
    const Vector3 onScreen = main_camera->WorldToScreenPoint(point) * uiScale;
    const Vector3 inUI = UIManager::Instance().ui_camera->ScreenToWorldPoint(onScreen);
    return {inUI.x, inUI.y, 0};
}

float CameraManager::CameraDistance(Vector3 point) const {
    return Vector3::Distance(point, main_camera->GetTransform()->GetPosition());
}

}  // namespace zorva::ui
