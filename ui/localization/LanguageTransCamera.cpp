/*
 * Mirrors a camera when the manager's isImageOpt changes, by comparing it in Update with a copy of
 * its own. The mirror multiplies the current projection, so it must be applied once for a change:
 * a second time would undo it.
 */
#include "ui/localization/LanguageTransCamera.h"

#include "base/Numbers.h"
#include "base/TypeBuilder.h"
#include "engine/device/Console.h"
#include "engine/render/Camera.h"
#include "ui/localization/XLocalizationManager.h"

namespace zorva {

void MirrorProjection(engine::Camera& camera) {
    camera.SetProjectionMatrix(camera.GetProjectionMatrix() * engine::Matrix4x4::Scale({-1, 1, 1}));
}

void LanguageTransCamera::Describe(TypeBuilder<LanguageTransCamera>& type) {
    type.Base<Behaviour>();
}

void LanguageTransCamera::Start() {
    camea = GetComponent<engine::Camera>();
}

void LanguageTransCamera::Update() {
    if (isImageOpt == XLocalizationManager::instance().isImageOpt) return;
    // The copy starts as false, so a camera that appears while the flag is set is mirrored in its
    // first Update.
    isImageOpt = !isImageOpt;
    camea->SetEnabled(false);
    engine::Console::Log(fmt::format("xxxxxxxxxxxxxxxxxxxxxxxxxxxx当前翻转的状态：{}", BoolToString(isImageOpt)));
    MirrorProjection(*camea);
    camea->SetEnabled(true);
}

}  // namespace zorva
