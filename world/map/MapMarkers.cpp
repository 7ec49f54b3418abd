/*
 * Shifts layers of the map along z so that each holds a set distance from its camera, and
 * describes the fields of these components. The followers share one update and differ in the
 * offset that their constructors pass.
 */
#include "world/map/MapMarkers.h"

#include "base/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace zorva {

void CameraDepthFollower::CustomUpdate() {
    if (!FollowCamera) return;
    // With the camera at z = -20 and an offset of 10, the object goes to z = -10.
    const float depth = FollowCamera->GetTransform()->GetPosition().z + static_cast<float>(zOffset);
    const engine::Vector3 position = GetTransform()->GetPosition();
    // While the camera's depth stands still, the transform is not written again.
    if (position.z != depth) GetTransform()->SetPosition(engine::Vector3(position.XY(), depth));
}

void CameraDepthFollower::Describe(TypeBuilder<CameraDepthFollower>& type) {
    type.Base<ThreadMonoBehavior>().Field("FollowCamera", &CameraDepthFollower::FollowCamera);
}

void WorldMapBattleController::Describe(TypeBuilder<WorldMapBattleController>& type) {
    type.Base<CameraDepthFollower>();
}

void LineSegmentController::Describe(TypeBuilder<LineSegmentController>& type) {
    type.Base<CameraDepthFollower>();
}

void FogFollowCamera::Describe(TypeBuilder<FogFollowCamera>& type) {
    type.Base<CameraDepthFollower>().Field("zOffset", &FogFollowCamera::zOffset);
}

void WorldMapAreaDraw::Describe(TypeBuilder<WorldMapAreaDraw>& type) {
    type.Base<engine::Component>()
        .Field("startX", &WorldMapAreaDraw::startX)
        .Field("endX", &WorldMapAreaDraw::endX)
        .Field("startY", &WorldMapAreaDraw::startY)
        .Field("endY", &WorldMapAreaDraw::endY);
}

}  // namespace zorva
