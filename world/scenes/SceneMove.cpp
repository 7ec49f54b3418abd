/*
 * Turns touches and the mouse into panning and zooming of the main camera. Each frame measures the
 * pinch, applies the zoom, then drags or coasts, and looks at the press last. A new press
 * therefore drags from the next frame on, when `lastPosition` already holds the point pressed.
 * `moveVector` hands the last drag over to the coasting, and `moveToVector` alone writes the
 * camera's position, within the bounds.
 */
#include "world/scenes/SceneMove.h"

#include "base/TypeBuilder.h"
#include "core/PredefineUtil.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "ui/windows/layers/UIManager.h"

namespace zorva {

using namespace engine;

namespace {

constexpr float PinchStep = 0.1f;
constexpr float FastThrow = 10;
/// A drag counts as one from here on.
constexpr float NoticeableMove = 0.1f;
/// Only the drag is slowed, not the throw after it.
constexpr float DragDivisor =
    PredefineUtil::IS_RELEASE && (PredefineUtil::RELEASE_ID == 1 || PredefineUtil::RELEASE_ID == 2) ? 5 : 1;

bool IsFirstTouch(TouchPhase phase) {
    return Input::GetTouchCount() > 0 && Input::GetTouch(0).phase == phase;
}

// Compares each axis by itself, not the length: (0.09, 0.09) does not exceed 0.1, though it is
// about 0.127 long.
bool Exceeds(Vector2 vector, float limit) {
    return std::abs(vector.x) > limit || std::abs(vector.y) > limit;
}

}  // namespace

void SceneMove::Describe(TypeBuilder<SceneMove>& type) {
    type.Base<Behaviour>()
        .Field("isMoveY", &SceneMove::isMoveY)
        .Field("speed", &SceneMove::speed)
        .Field("slowDown", &SceneMove::slowDown)
        .Field("minMove", &SceneMove::minMove)
        .Field("minFov", &SceneMove::minFov)
        .Field("maxFov", &SceneMove::maxFov)
        .Field("sensitivity", &SceneMove::sensitivity)
        .Field("lastview", &SceneMove::lastview)
        .Field("minX", &SceneMove::minX)
        .Field("maxX", &SceneMove::maxX)
        .Field("minY", &SceneMove::minY)
        .Field("maxY", &SceneMove::maxY)
        .Field("maxField", &SceneMove::maxField)
        .Field("smoothTime", &SceneMove::smoothTime);
}

void SceneMove::Start() {
    if (isMoveY) return;
    minX = -7;
    maxX = 7.1f;
}

void SceneMove::Update() {
    Camera& camera = Require(Camera::Main());
    TrackPinch(camera.orthographicSize);
    // Runs without any input as well, adding 0 to the size, and so keeps size and position within
    // their limits.
    if (lastview != -1 && camera.orthographicSize != lastview && isMoveY) Zoom(camera);
    if (!isTouchTwo) {
        if (!isMoveEnd) mousePressStatus ? Drag(camera) : Coast(camera);
        lastPosition = Input::GetMousePosition();
    }
    TrackPress();
}

int SceneMove::IsEnlarge(Vector2 old1, Vector2 old2, Vector2 new1, Vector2 new2) {
    const float growth = Vector2::Distance(new1, new2) - Vector2::Distance(old1, old2);
    return (growth > 0) - (growth < 0);
}

void SceneMove::TrackPinch(float size) {
    const std::span<const Touch> touches = Input::GetTouches();
    isTouchTwo = touches.size() >= 2;
    if (!isTouchTwo) {
        distance = 0;
        return;
    }
    isMove = true;
    if (touches[0].phase != TouchPhase::Moved && touches[1].phase != TouchPhase::Moved) return;
    const int change = IsEnlarge(oldPosition1, oldPosition2, touches[0].position, touches[1].position);
    // Fingers closing in enlarge the view. A step from 8.95 asks for 9.05, which `Zoom` cuts to a
    // `maxFov` of 9.
    if (change < 0 && size < maxFov) distance += PinchStep;
    if (change > 0 && size >= minFov) distance -= PinchStep;
    oldPosition1 = touches[0].position;
    oldPosition2 = touches[1].position;
}

void SceneMove::Zoom(Camera& camera) {
    const float change = isTouchTwo ? distance : Input::GetAxis("Mouse ScrollWheel") * sensitivity;
    camera.orthographicSize = math::Clamp(camera.orthographicSize + change, minFov, maxFov);
    // The step is used up, or the next frame would apply it again.
    distance = 0;
    moveToVector(camera, Vector3::Zero);  // Back inside the bounds of the new size.
}

void SceneMove::Drag(Camera& camera) {
    // Last minus current, so the camera moves against the pointer and the scene appears to follow
    // the finger.
    Vector2 travel = lastPosition - Input::GetMousePosition();
    if (!isMoveY) travel.y = 0;
    if (!Exceeds(travel, minMove)) travel = Vector2::Zero;
    moveVector = Vector3(camera.GetTransform()->TransformVector(Vector3(travel)).XY());
    moveToVector(camera, moveVector / DragDivisor);
    if (Exceeds(moveVector.XY(), NoticeableMove)) isMove = true;
}

void SceneMove::Coast(Camera& camera) {
    moveVector = {Slowed(moveVector.x), Slowed(moveVector.y), 0};
    if (moveVector.Equals(Vector3::Zero)) isMoveEnd = true;
    moveToVector(camera, moveVector);
}

float SceneMove::Slowed(float step) const {
    // Small steps become exactly 0, which `Coast` needs to notice the end and which keeps the
    // subtraction from reversing the direction. With the defaults, 12 is divided to 4, then falls
    // to 3.7, 3.4 and so on down to 0.1, and then to 0.
    if (std::abs(step) <= slowDown) return 0;
    return std::abs(step) >= FastThrow ? step / speed : step - math::Sign(step) * slowDown;
}

void SceneMove::TrackPress() {
    if (Input::GetMouseButtonDown(0) || IsFirstTouch(TouchPhase::Began)) {
        mousePressStatus = !ui::UIManager::IsOverUI();
        // Lets `Drag` run, which overwrites `moveVector`; holding still thus stops a throw. On
        // release this stays false, so that `Coast` can take over.
        if (mousePressStatus) isMoveEnd = false;
    }
    if (Input::GetMouseButtonUp(0) || IsFirstTouch(TouchPhase::Ended) || isTouchTwo) mousePressStatus = isMove = false;
}

void SceneMove::moveToVector(Camera& camera, Vector3 velocity) {
    Transform& pose = *camera.GetTransform();
    const Vector3 position = pose.GetLocalPosition();
    Vector3 target = position + Vector3(pose.InverseTransformVector(velocity).XY()) * Time::GetDeltaTime();
    // A size of 6 with `maxField` 7 gives a slack of 1, so the default x range of -6 to 23.2
    // becomes -6.4 to about 23.87. At size 9 the slack is -2 and the range narrows to -5.2 to
    // about 21.87.
    const float slack = isMoveY ? maxField - camera.orthographicSize : 0;
    target.x = math::Clamp(target.x, minX - slack / 2.5f, maxX + slack / 1.5f);
    if (isMoveY) target.y = math::Clamp(target.y, minY - slack, maxY + slack);
    // `cameraVelocity` is the state that the smoothing carries from call to call, so it has to
    // outlive this method.
    pose.SetLocalPosition(
        Vector3::SmoothDamp(position, target, cameraVelocity, smoothTime, math::Infinity, Time::GetDeltaTime()));
}

}  // namespace zorva
