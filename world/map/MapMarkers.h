#pragma once

#include "runtime/ThreadMonoBehavior.h"

namespace zorva {

namespace engine {
class Camera;
}

/// Keeps its object at a fixed depth in front of a camera, and leaves x and y alone. The map's own depth changes from
/// row to row, so this is how a layer stays above all of it.
class CameraDepthFollower : public ThreadMonoBehavior {
public:
    static void Describe(TypeBuilder<CameraDepthFollower>& type);

    void CustomUpdate() override;

    Handle<engine::Camera> FollowCamera;

protected:
    explicit CameraDepthFollower(int zOffset) : zOffset(zOffset) {}

    int zOffset;
};

/// Keeps the battle markers of the map in front of its camera.
class WorldMapBattleController final : public CameraDepthFollower {
public:
    static void Describe(TypeBuilder<WorldMapBattleController>& type);

    WorldMapBattleController() : CameraDepthFollower(10) {}
};

/// Keeps the march lines of the map in front of its camera, behind the markers.
class LineSegmentController final : public CameraDepthFollower {
public:
    static void Describe(TypeBuilder<LineSegmentController>& type);

    LineSegmentController() : CameraDepthFollower(5) {}
};

/// Keeps the map's fog in front of its camera.
class FogFollowCamera final : public CameraDepthFollower {
public:
    static void Describe(TypeBuilder<FogFollowCamera>& type);

    FogFollowCamera() : CameraDepthFollower(10) {}
};

/// Marks a rectangle of the map for those who edit the scene. It does nothing in the game.
class WorldMapAreaDraw final : public engine::Component {
public:
    static void Describe(TypeBuilder<WorldMapAreaDraw>& type);

    int startX = 0;
    int endX = 0;
    int startY = 0;
    int endY = 0;
};

}  // namespace zorva
