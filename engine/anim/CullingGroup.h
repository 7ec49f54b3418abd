#pragma once

#include <functional>
#include <span>
#include <vector>

#include "base/Handle.h"
#include "engine/math/Vector3.h"

namespace zorva::engine {

class Camera;
class Transform;

/// A sphere in world space that stands for one object of a culling group.
struct BoundingSphere {
    Vector3 position;
    float radius = 0;
};

/// A sphere's change of visibility or of distance band.
struct CullingGroupEvent {
    int index;
    bool isVisible;
    int currentDistance;
};

/// Tells, just before each frame is drawn, which spheres have come into a camera's view, left it or changed their
/// distance band. A sphere starts unseen, in band 0. Owned by its maker.
class CullingGroup {
public:
    CullingGroup();
    ~CullingGroup();
    CullingGroup(const CullingGroup&) = delete;
    CullingGroup& operator=(const CullingGroup&) = delete;

    /// Not copied: the caller moves the spheres in place, and hands them over again when their array changes.
    void SetBoundingSpheres(std::span<const BoundingSphere> values);
    /// For a caller that removes a sphere: those behind it keep their states as they move down.
    void EraseState(int index);

    bool IsVisible(int index) const { return At(states, index).isVisible; }
    int GetDistance(int index) const { return At(states, index).band; }

    /// Without one nothing is reported.
    Handle<Camera> targetCamera;
    Handle<Transform> distanceReferencePoint;
    /// Ascending. A sphere's band is the number of them that its surface lies beyond.
    std::vector<float> boundingDistances;
    /// It must neither change the spheres nor make or destroy a group.
    std::function<void(const CullingGroupEvent&)> onStateChanged;

private:
    class System;

    struct State {
        bool isVisible = false;
        int band = 0;

        bool operator==(const State&) const = default;
    };

    void Cull();
    int BandOf(const BoundingSphere& sphere) const;

    std::span<const BoundingSphere> spheres;
    std::vector<State> states;
};

}  // namespace zorva::engine
