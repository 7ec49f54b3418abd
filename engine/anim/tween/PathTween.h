#pragma once

#include <vector>

#include "engine/anim/tween/Tween.h"
#include "engine/scene/Transform.h"

namespace zorva::engine {

/// Straight lines between the waypoints, or a smooth curve through them.
enum class PathType { Linear, CatmullRom };
/// How the object turns on its way: not at all, its forward axis along the path, or about z with its x axis along it.
enum class PathMode { Ignore, Full3D, Flat2D };

/// Moves a transform from where it is through waypoints, at an even speed.
class PathTween final : public Tween {
public:
    struct Route {
        std::vector<Vector3> waypoints;
        PathType type = PathType::Linear;
        PathMode mode = PathMode::Ignore;
        /// The number of straight pieces that stand for the curve between two waypoints.
        int resolution = 10;
        /// With Self the waypoints are local positions.
        Space space = Space::World;
    };

    PathTween(Transform& transform, Route route, float duration)
        : Tween(&transform, duration), transform(transform), route(std::move(route)) {}

private:
    float Prepare() override;
    void Show(float factor, int loop) override;
    void Face(Vector3 heading);

    Transform& transform;
    Route route;
    std::vector<Vector3> points;
    /// Along the path, up to each point.
    std::vector<float> distances;
};

}  // namespace zorva::engine
