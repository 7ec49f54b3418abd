#pragma once

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "runtime/ThreadMonoBehavior.h"

namespace zorva {

/// Gives its mesh filter a quad that covers an orthographic camera's view, as that is when the component wakes.
class WorldMapFogController final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<WorldMapFogController>& type);

    engine::Mesh* CreateFullScreenMesh() const;

    Handle<engine::Camera> worldCamera;

private:
    void Awake() override;
};

/// Makes its camera's picture the main texture of a material, and passes it on unchanged.
class FogCameraController : public engine::Behaviour, public engine::ImageEffect {
public:
    static void Describe(TypeBuilder<FogCameraController>& type);

    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

    Handle<engine::Material> material;
};

/// The same, under the name that the resource map's scene and scripts use.
class ResourceMapFogCameraController final : public FogCameraController {
public:
    static void Describe(TypeBuilder<ResourceMapFogCameraController>& type);
};

/// A patch of fog: a unit quad of one grey.
class FogElementSetting final : public ThreadMonoBehavior {
public:
    static void Describe(TypeBuilder<FogElementSetting>& type);

    void CustomUpdate() override;

    /// The grey level.
    float mValue = 0;
    /// When positive, the patch's life in seconds. It is read at creation: setting it later ends the patch at once.
    float delayTime = 0;

private:
    void Awake() override;
    void BuildMesh();

    float currDelay = 0;
    float prevValue = -1;
};

/// A grid of ground fog in the xz plane, with a ring wave whose centre swings along x. It moves by frames, not by time.
/// The red vertex colour fades it in over the first two rows.
class FogGroundMesh final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<FogGroundMesh>& type);

    int cellSize = 1;
    int rowCount = 5;
    int colCount = 5;
    /// Of the centre, and of the phase, in each frame.
    float apSpeed = 0.03f;
    float waveStep = 0.02f;
    float waveHeight = 0.25f;
    /// Radians for each unit of distance.
    float waveMulti = 2;

private:
    void Start() override;
    void Update() override;

    Handle<engine::Mesh> mesh;
    /// The phase, the centre and the centre's direction.
    float kk = 0;
    engine::Vector2 currPt;
    int apDir = 1;
};

}  // namespace zorva
