#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"

namespace zorva::engine {

class Drawable;
class Light;

/// Draws the frame: each camera with its render pass and image effects, then the overlay, then the GUI pass.
/// An engine service; cameras, lights and drawables list themselves here while they are enabled.
class RenderPipeline {
public:
    RenderPipeline();
    ~RenderPipeline();

    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    void RenderCamera(Camera& camera);

    /// In the order in which they were enabled.
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    Color ambientLight{0.45f, 0.45f, 0.5f};

private:
    void RenderFrame();
    void SortCameras();
    void RenderOverlay();
    void DrawScene(const Camera* camera, const Matrix4x4& viewProjection);
    void SetLightProperties() const;
    void ApplyImageEffects(Camera& camera, RenderTexture& target);
    void FinishDrawables();

    /// With a null where one has left, until the next frame closes the gaps.
    std::vector<Drawable*> drawables;
    std::vector<Handle<Camera>> cameraOrder;
    RenderQueue queue;
};

}  // namespace zorva::engine
