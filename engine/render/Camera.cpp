/*
 * Works out a camera's matrices, converts points between world, viewport and screen, and enters
 * the camera in the pipeline's list while it is enabled. World points reach the viewport through
 * the view and projection matrices, and the way back follows a `SightLine` taken from the inverse
 * projection. Objects look along +z but the matrices along -z, so both ways flip z. No result is
 * cached: each call reads the settings anew, except for an aspect or projection that was set by
 * hand.
 */
#include "engine/render/Camera.h"

#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/device/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPipeline.h"

namespace zorva::engine {
namespace {

constexpr Vector3 FlipZ(1, 1, -1);

/// The line of all that a projection shows at one viewport point, in the camera object's own space.
struct SightLine {
    Vector3 onNearPlane;
    // Leads from the near plane to where clip z is 0. Its length is not 1: with planes at 0.3 and
    // 1000, a perspective has clip z 0 at a depth of about 0.6, so `step.z` is about 0.3.
    Vector3 step;

    SightLine(const Matrix4x4& projection, Vector2 viewportPoint) {
        const Matrix4x4 inverse = projection.Inverse();
        const Vector2 clip = viewportPoint * 2 - Vector2::One;
        onNearPlane = Vector3::Scale(inverse.MultiplyPoint(Vector3(clip, -1)), FlipZ);
        // The far plane would give the direction too, but a perspective leaves few digits for it.
        step = Vector3::Scale(inverse.MultiplyPoint(Vector3(clip, 0)), FlipZ) - onNearPlane;
    }

    // The depth counts from the camera, not from the near plane. With the near plane at 0.3 and a
    // `step.z` of 0.3, a depth of 3 lies 9 steps on. A step without depth can't reach another one,
    // so the near point stands in.
    Vector3 AtDepth(float depth) const {
        if (step.z == 0) return onNearPlane;
        return Vector3(onNearPlane.XY() + step.XY() * ((depth - onNearPlane.z) / step.z), depth);
    }
};

}  // namespace

Camera* Camera::Main() {
    for (Camera* camera : Engine::Get<RenderPipeline>().cameras) {
        if (camera->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

Rect Camera::GetPixelRect() const {
    const Vector2 size = targetTexture ? targetTexture->GetSize() : Screen::GetSize();
    // A `rect` of {0.5, 0, 0.5, 1} on a 1920 x 1080 target gives {960, 0, 960, 1080}.
    return {rect.Position() * size, rect.Size() * size};
}

float Camera::GetAspect() const {
    if (aspect) return *aspect;
    const Rect pixels = GetPixelRect();
    // A target without height would divide by zero, so it counts as square.
    return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Matrix4x4 Camera::GetProjectionMatrix() const {
    // A projection set by hand replaces all the lens settings, the aspect too.
    if (projection) return *projection;
    if (!orthographic) return Matrix4x4::Perspective(fieldOfView, GetAspect(), nearClipPlane, farClipPlane);
    const float halfWidth = orthographicSize * GetAspect();
    return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::GetWorldToCameraMatrix() const {
    const Transform& transform = *GetTransform();
    // Read from the right: move the camera to the origin, undo its rotation, flip z. For an
    // unrotated camera at z = -10, the world's origin goes to z = 10 and then to -10, which is in
    // front.
    return Matrix4x4::Scale(FlipZ) * Matrix4x4::Rotate(Quaternion::Inverse(transform.GetRotation())) *
           Matrix4x4::Translate(-transform.GetPosition());
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 seen = GetWorldToCameraMatrix().MultiplyPoint3x4(point);
    const Vector4 clip = GetProjectionMatrix() * Vector4(seen, 1);
    // In a perspective, w is 0 for points in the plane through the camera, which have no place in
    // the picture.
    if (clip.w == 0) return Vector3::Zero;
    // The z is negative behind the camera, where a perspective still gives x and y, but mirrored;
    // callers must look at z to tell.
    return Vector3((clip.XY() / clip.w + Vector2::One) / 2, -seen.z);
}

// In a perspective all sight lines meet at the camera, so a z of 0 gives the camera's own position
// for each x and y. Callers must pass the distance they want.
Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Transform& transform = *GetTransform();
    const SightLine line(GetProjectionMatrix(), point.XY());
    return transform.GetPosition() + transform.TransformDirection(line.AtDepth(point.z));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    const Rect pixels = GetPixelRect();
    // The lower bound of one pixel keeps an empty rectangle from dividing by zero.
    return Vector3((point.XY() - pixels.Position()) / Vector2::Max(pixels.Size(), Vector2::One), point.z);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    const Rect pixels = GetPixelRect();
    return Vector3(pixels.Position() + point.XY() * pixels.Size(), point.z);
}

// The z of the point plays no part.
Ray Camera::ViewportPointToRay(Vector3 point) const {
    const Transform& transform = *GetTransform();
    const SightLine line(GetProjectionMatrix(), point.XY());
    return {transform.GetPosition() + transform.TransformDirection(line.onNearPlane),
            transform.TransformDirection(line.step)};
}

void Camera::Render() {
    const Handle<RenderTexture> previousTarget = Graphics::GetTarget();
    Engine::Get<RenderPipeline>().RenderCamera(*this);
    // Puts the target back, so that what the caller draws next doesn't land in this camera's
    // picture.
    Graphics::SetTarget(previousTarget.get());
}

void Camera::OnEnable() {
    Engine::Get<RenderPipeline>().cameras.push_back(this);
}

// The list holds bare pointers, so a camera must leave it before it is destroyed.
void Camera::OnDisable() {
    std::erase(Engine::Get<RenderPipeline>().cameras, this);
}

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Base<Behaviour>()
        .StaticProperty("main", &Camera::Main)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("rect", &Camera::rect)
        .Field("targetTexture", &Camera::targetTexture)
        .Field("depthTextureMode", &Camera::depthTextureMode)
        .Property("pixelRect", &Camera::GetPixelRect)
        .Property("pixelWidth", &Camera::GetPixelWidth)
        .Property("pixelHeight", &Camera::GetPixelHeight)
        .Property("aspect", &Camera::GetAspect, &Camera::SetAspect)
        .Property("projectionMatrix", &Camera::GetProjectionMatrix, &Camera::SetProjectionMatrix)
        .Property("worldToCameraMatrix", &Camera::GetWorldToCameraMatrix)
        .Method("ResetAspect", &Camera::ResetAspect)
        .Method("ResetProjectionMatrix", &Camera::ResetProjectionMatrix)
        .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint)
        .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
        .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint)
        .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
        .Method("ScreenToViewportPoint", &Camera::ScreenToViewportPoint)
        .Method("ViewportToScreenPoint", &Camera::ViewportToScreenPoint)
        .Method("ViewportPointToRay", &Camera::ViewportPointToRay)
        .Method("ScreenPointToRay", &Camera::ScreenPointToRay)
        .Method("Render", &Camera::Render);
}

}  // namespace zorva::engine
