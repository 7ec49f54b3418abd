/*
 * Tests each group's spheres against its camera's view once a frame and reports those whose state
 * has changed. Groups enlist in one engine service, whose PreRender handler calls Cull on each in
 * turn. A state belongs to the sphere at the same index, so both arrays must stay equally long.
 */
#include "engine/anim/CullingGroup.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace zorva::engine {
namespace {

/// With normals of length 1 that point inwards.
std::array<Vector4, 6> FrustumPlanes(const Camera& camera) {
    const Matrix4x4 toClip = camera.GetProjectionMatrix() * camera.GetWorldToCameraMatrix();
    std::array<Vector4, 6> planes;
    for (int side = 0; side < 6; ++side) {
        // A point is in view while -w <= x, y, z <= w in clip space, so each plane is row 3 plus
        // or minus an axis row: side 0 is w + x >= 0, side 1 is w - x >= 0.
        const Vector4 plane = toClip.GetRow(3) + toClip.GetRow(side / 2) * (side % 2 == 0 ? 1.0f : -1.0f);
        planes[side] = plane / plane.XYZ().Magnitude();
    }
    return planes;
}

}  // namespace

class CullingGroup::System {
public:
    System() {
        Engine::Current().At(FramePhase::PreRender).Add([this] {
            for (CullingGroup* group : groups) group->Cull();
        });
    }

    std::vector<CullingGroup*> groups;
};

CullingGroup::CullingGroup() {
    Engine::Get<System>().groups.push_back(this);
}

CullingGroup::~CullingGroup() {
    // Find, not Get: the group may outlive the engine, and Get would then throw.
    if (System* system = Engine::Find<System>()) std::erase(system->groups, this);
}

void CullingGroup::SetBoundingSpheres(std::span<const BoundingSphere> values) {
    spheres = values;
    states.resize(spheres.size());
}

void CullingGroup::EraseState(int index) {
    // With three spheres, erasing 1 moves state 2 down to 1 and appends a fresh one at 2, so the
    // count stays the same.
    states.erase(states.begin() + CheckIndex(index, states.size()));
    states.emplace_back();
}

int CullingGroup::BandOf(const BoundingSphere& sphere) const {
    if (!distanceReferencePoint) return 0;
    const float distance = Vector3::Distance(distanceReferencePoint->GetPosition(), sphere.position) - sphere.radius;
    // Counts the bounds below the distance: with bounds 10 and 20, a surface 15 away is in band 1,
    // and one exactly 10 away is still in band 0.
    return static_cast<int>(std::ranges::lower_bound(boundingDistances, distance) - boundingDistances.begin());
}

void CullingGroup::Cull() {
    if (!targetCamera) return;
    const std::array<Vector4, 6> planes = FrustumPlanes(*targetCamera);
    for (size_t index = 0; index < spheres.size(); ++index) {
        const BoundingSphere& sphere = spheres[index];
        const bool isVisible = std::ranges::all_of(
            planes, [&](Vector4 plane) { return Vector4::Dot(plane, Vector4(sphere.position, 1)) >= -sphere.radius; });
        const State state{isVisible, BandOf(sphere)};
        // The new state is stored before the callback runs, so IsVisible already agrees with the
        // event.
        if (std::exchange(states[index], state) != state && onStateChanged)
            onStateChanged({static_cast<int>(index), state.isVisible, state.band});
    }
}

}  // namespace zorva::engine
