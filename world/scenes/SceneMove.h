#pragma once

#include "engine/scene/Behaviour.h"

namespace zorva {

namespace engine {
class Camera;
}

/// Lets the player drag, throw and zoom the orthographic main camera, inside a rectangle that widens as it zooms in.
class SceneMove final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<SceneMove>& type);

    // For those who must tell a tap from a gesture.
    static inline bool isTouchTwo = false;
    static inline bool isMove = false;

    /// When false the camera only pans along x, between fixed bounds.
    bool isMoveY = true;
    /// What a fast throw is divided by in each frame, and what a slow one loses.
    float speed = 3;
    float slowDown = 0.3f;
    /// In pixels a frame.
    float minMove = 0.1f;
    /// The range of the orthographic size.
    float minFov = 6;
    float maxFov = 9;
    /// Of the mouse wheel.
    float sensitivity = 10;
    /// A size at which zooming stops; -1 is no zooming at all.
    float lastview = 0;
    /// The bounds of the camera's local position at the size `maxField`.
    float minX = -6;
    float maxX = 23.2f;
    float minY = -50;
    float maxY = -40.3f;
    float maxField = 7;
    float smoothTime = 0.02f;

private:
    void Start() override;
    void Update() override;

    /// 1 when the fingers spread, -1 when they closed in.
    static int IsEnlarge(engine::Vector2 old1, engine::Vector2 old2, engine::Vector2 new1, engine::Vector2 new2);
    void TrackPinch(float size);
    void Zoom(engine::Camera& camera);
    void Drag(engine::Camera& camera);
    void Coast(engine::Camera& camera);
    float Slowed(float step) const;
    void TrackPress();
    void moveToVector(engine::Camera& camera, engine::Vector3 velocity);

    bool mousePressStatus = false;
    bool isMoveEnd = true;
    engine::Vector2 lastPosition;
    engine::Vector3 moveVector;
    engine::Vector2 oldPosition1;
    engine::Vector2 oldPosition2;
    /// The change of size that the pinch has asked for.
    float distance = 0;
    engine::Vector3 cameraVelocity;
};

}  // namespace zorva
