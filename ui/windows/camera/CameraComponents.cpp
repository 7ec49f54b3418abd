/*
 * Three independent camera helpers. One turns its object parallel to the main camera's view on a
 * timer, one keeps a reference to the picture passing through its camera, and one decides once, at
 * its start, whether its camera also renders depth.
 */
#include "ui/windows/camera/CameraComponents.h"

#include "base/TypeBuilder.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "platform/PlatformManager.h"
#include "scripting/host/GameGlobalData.h"

namespace zorva::ui {

using namespace engine;

void FaceToCamera::Describe(TypeBuilder<FaceToCamera>& type) {
    type.Base<Behaviour>().Field("isReverse", &FaceToCamera::isReverse);
}

void FaceToCamera::Update() {
    waitTime += Time::GetDeltaTime();
    if (waitTime >= INTERVAL_TIME) Face();
}

void FaceToCamera::Face() {
    // The wait restarts even when there is no main camera, so the next try comes a full interval
    // later.
    waitTime = 0;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vector3 center(static_cast<float>(camera->GetPixelWidth() / 2),
                         static_cast<float>(camera->GetPixelHeight() / 2), 0);
    const Vector3 view = camera->ScreenPointToRay(center).direction;
    // The target lies one view direction away from the object itself, not at the camera. From (1,
    // 0, 5) with the view (0, 0, 1) it looks at (1, 0, 6), or at (1, 0, 4) when reversed.
    GetTransform()->LookAt(GetTransform()->GetPosition() + (isReverse ? -view : view));
}

void CameraSprite::Describe(TypeBuilder<CameraSprite>& type) {
    type.Base<Behaviour>().Field("cameraName", &CameraSprite::cameraName);
    type.Field("source", &CameraSprite::source).Transient();
}

void CameraSprite::OnRenderImage(RenderTexture* picture, RenderTexture* destination) {
    source = picture;
    // The picture has to be copied on, or the destination would not receive it.
    Graphics::Blit(picture, destination);
}

void MainCityCameraDepth::Describe(TypeBuilder<MainCityCameraDepth>& type) {
    type.Base<Behaviour>();
}

void MainCityCameraDepth::Start() {
    const GameGlobalData& scripts = GameGlobalData::instance();
    const bool isGpuSkin = scripts.getLuaData("UserDeviceInfo.isGpuSkin").AsBool();
    const bool hasMemory = scripts.getLuaData("UserDeviceInfo.memoryLevel").AsDouble() > 2;
    const bool isAndroid = PlatformManager::instance().loginType() == 0;
    Camera* camera = GetComponent<Camera>();
    // Memory counts only on Android: level 2 rules the texture out there but not elsewhere, while
    // GPU skinning is required everywhere. The flag is added with an or, which keeps the modes
    // already set.
    if (camera && isGpuSkin && (hasMemory || !isAndroid))
        camera->depthTextureMode |= static_cast<int>(DepthTextureMode::Depth);
}

}  // namespace zorva::ui
