#pragma once

#include <memory>
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Behaviour.h"

namespace zorva::engine {

/// What a camera erases before it draws. There is no sky: `Skybox` is the background colour too.
enum class CameraClearFlags { Skybox = 1, SolidColor, Depth, Nothing };

/// Bits of `Camera::depthTextureMode`.
enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2 };

/// For a component next to a camera that works on the camera's picture. Enabled ones run in component order.
class ImageEffect {
public:
    /// Must fill `destination`, if only with a copy. `source` keeps its picture until the camera next draws.
    virtual void OnRenderImage(RenderTexture* source, RenderTexture* destination) = 0;

protected:
    ~ImageEffect() = default;
};

/// Draws what lies along its object's z axis, every frame while it is enabled. Screen points are pixels from the
/// bottom-left corner and viewport points run from 0 to 1; the z of both is the distance in front of the camera.
class Camera : public Behaviour {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The first enabled camera whose object is tagged "MainCamera", or null.
    static Camera* Main();

    /// The part of the screen, or of the target texture, that it draws into.
    Rect GetPixelRect() const;
    int GetPixelWidth() const { return math::RoundToInt(GetPixelRect().width); }
    int GetPixelHeight() const { return math::RoundToInt(GetPixelRect().height); }

    /// Each of these two follows the other settings until it is set, and again once it is reset.
    float GetAspect() const;
    void SetAspect(float value) { aspect = value; }
    void ResetAspect() { aspect.reset(); }
    Matrix4x4 GetProjectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& value) { projection = value; }
    void ResetProjectionMatrix() { projection.reset(); }

    /// Into a space that looks along -z. The object's scale plays no part.
    Matrix4x4 GetWorldToCameraMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    /// Rays start on the near plane.
    Ray ViewportPointToRay(Vector3 point) const;
    Ray ScreenPointToRay(Vector3 point) const { return ViewportPointToRay(ScreenToViewportPoint(point)); }

    /// Draws now, even while disabled.
    void Render();

    bool orthographic = false;
    /// Half the height of an orthographic view, in world units.
    float orthographicSize = 5;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    /// Cameras draw from the lowest depth to the highest.
    float depth = 0;
    /// One bit for each object layer.
    int cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = Color::Black;
    /// In 0..1 across the screen or the target texture.
    Rect rect{0, 0, 1, 1};
    /// Null is the screen.
    Handle<RenderTexture> targetTexture;
    /// Only recorded: no shader reads a depth texture.
    int depthTextureMode = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderPipeline;

    std::optional<float> aspect;
    std::optional<Matrix4x4> projection;
    bool isRendering = false;
    /// The image effects of the picture being drawn, and the source of each.
    std::vector<ImageEffect*> effects;
    std::vector<std::unique_ptr<RenderTexture>> effectSources;
};

}  // namespace zorva::engine
