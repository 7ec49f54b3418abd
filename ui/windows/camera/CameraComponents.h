#pragma once

#include "engine/render/Camera.h"

namespace zorva::ui {

/// Turns its object along the main camera's view: when it is enabled, and then every two seconds.
class FaceToCamera final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<FaceToCamera>& type);

    static constexpr float INTERVAL_TIME = 2;

    /// Against the view instead.
    bool isReverse = false;

private:
    void Awake() override { Face(); }
    void OnEnable() override { Face(); }
    void Update() override;
    void Face();

    float waitTime = 0;
};

/// On a camera: keeps its last picture for the scripts.
class CameraSprite final : public engine::Behaviour, public engine::ImageEffect {
public:
    static void Describe(TypeBuilder<CameraSprite>& type);

    void OnRenderImage(engine::RenderTexture* picture, engine::RenderTexture* destination) override;

    Handle<engine::RenderTexture> source;
    std::string cameraName;
};

/// On the city's camera: asks for a depth texture where the scripts' device data allows it.
class MainCityCameraDepth final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<MainCityCameraDepth>& type);

private:
    void Start() override;
};

}  // namespace zorva::ui
