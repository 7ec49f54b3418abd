#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "ui/widgets/controls/ToggleData.h"

// Small components that the city and the resource map place in their scenes.
namespace zorva {

/// Lets the texture of its mesh renderer drift.
class ResouceMapCloudController final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<ResouceMapCloudController>& type);

private:
    void Start() override;
    void Update() override;

    Handle<engine::MeshRenderer> render;
};

/// Records the ground that the main camera sees at the start, for whoever inspects the scene.
class ResourceMapCameraController final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<ResourceMapCameraController>& type);

    Handle<engine::BoxCollider> groundPlane;
    /// Under the screen's bottom-left, bottom-right, top-left and top-right corners.
    engine::Vector3 v1, v2, v3, v4;

private:
    void Start() override;
};

/// Keeps its object at the point of the background that lies in the middle of the screen.
class AudioListenControler final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<AudioListenControler>& type);

    Handle<engine::Camera> myCamera;
    Handle<engine::BoxCollider> bgBox;

private:
    void Awake() override;
    void Update() override;

    engine::Vector3 _screenCenter;
};

/// On a camera: up to two backgrounds follow its x and y at their own rates, and its depth fully.
class BackgroundMoveForCamera final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<BackgroundMoveForCamera>& type);

    Handle<engine::GameObject> background1, background2;
    /// Where they are while the camera is at `cameraSourcePosition`.
    engine::Vector3 sourcePosition1, sourcePosition2;
    engine::Vector3 cameraSourcePosition;
    engine::Vector2 moveRate1, moveRate2;

private:
    void Update() override;
};

/// A dotted path of children "dian1", "dian2" and so on, which shrink away in turn. It goes with its last child.
class JingjidiPathCtrl final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<JingjidiPathCtrl>& type);

    void PlayHide() { _playing = true; }

    float fromScale = 0.15f;
    float toScale = 0.01f;
    /// Of one dot's fading, and from the start of one to that of the next.
    float duration = 1;
    float interval = 0.5f;

private:
    void Awake() override;
    void Update() override;
    void StartNextWhenDue();

    bool _playing = false;
    float _waitInterval = 0;
    size_t _toggleIndex = 0;
    std::vector<Handle<engine::Transform>> _childList;
    std::vector<ui::ToggleData> _playingInfoList;
};

/// Tells the scripts what kind of thing in the city a click landed on.
class CityClickType final : public engine::Component {
public:
    static void Describe(TypeBuilder<CityClickType>& type);

    std::string TypeName;
};

/// The points of a path through the city.
class CityPathPointList final : public engine::Component {
public:
    static void Describe(TypeBuilder<CityPathPointList>& type);

    std::vector<engine::Vector2> pointList;
};

/// The part of RegisterWorldTypes for these and for the two camera controllers.
void RegisterSceneHelperTypes();

}  // namespace zorva
