#pragma once

#include "base/Handle.h"
#include "engine/math/Vector3.h"

namespace zorva::engine {
class Camera;
}

namespace zorva::ui {

/// Remembers the current scene's main camera, and relates points of the world to the UI. Owned by the engine.
class CameraManager : public Object {
public:
    static void Describe(TypeBuilder<CameraManager>& type);
    static CameraManager& instance();

    void init() { InitMainCamera(); }
    /// Takes the camera of the object tagged "MainCamera", or none.
    void InitMainCamera();
    void Destroy() { main_camera.reset(); }

    // These throw without a main camera.
    /// Where the UI camera shows what the main camera shows of `point`, with z 0. `uiScale` scales the screen point.
    engine::Vector3 WorldToUI(engine::Vector3 point, float uiScale) const;
    float CameraDistance(engine::Vector3 point) const;

    Handle<engine::Camera> main_camera;
    /// For the scripts.
    float ratioWH = 0.5633803f;
};

}  // namespace zorva::ui
