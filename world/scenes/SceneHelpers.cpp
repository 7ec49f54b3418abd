/*
 * Runs small behaviours that work independently of each other on the objects carrying them.
 * `Start` or `Awake` gathers what is needed once, such as a renderer, a screen position or a list
 * of children, and `Update` relies on it in each frame. Raycasts that miss leave the previous
 * value in place. Two of the types only carry data, and the last function registers them all under
 * their names.
 */
#include "world/scenes/SceneHelpers.h"

#include "base/TypeBuilder.h"
#include "engine/device/Screen.h"
#include "engine/scene/Time.h"
#include "world/scenes/CameraControler.h"
#include "world/scenes/SceneMove.h"

namespace zorva {

using namespace engine;

namespace {

/// In texture widths: the offset at the start, and what it loses in a second.
constexpr float CloudDrift = 0.2f;

}  // namespace

void ResouceMapCloudController::Describe(TypeBuilder<ResouceMapCloudController>& type) {
    type.Base<Behaviour>();
}

void ResouceMapCloudController::Start() {
    render = GetComponent<MeshRenderer>();
    Require(render->GetMaterial()).SetTextureOffset("_MainTex", {CloudDrift, 0});
}

void ResouceMapCloudController::Update() {
    static const PropertyId texture("_MainTex");
    Material& material = Require(render->GetMaterial());
    // The offset is read back from the material, which thus holds the only state of the drift.
    // Scaling by the frame time makes the speed independent of the frame rate: a frame of 0.05 s
    // takes 0.01 off, so the 0.2 of the start is used up after one second.
    material.SetTextureOffset(texture, {material.GetTextureOffset(texture).x - CloudDrift * Time::GetDeltaTime(), 0});
}

void ResourceMapCameraController::Describe(TypeBuilder<ResourceMapCameraController>& type) {
    type.Base<Behaviour>()
        .Field("groundPlane", &ResourceMapCameraController::groundPlane)
        .Field("v1", &ResourceMapCameraController::v1)
        .Field("v2", &ResourceMapCameraController::v2)
        .Field("v3", &ResourceMapCameraController::v3)
        .Field("v4", &ResourceMapCameraController::v4);
}

void ResourceMapCameraController::Start() {
    const Camera& camera = Require(Camera::Main());
    const int width = camera.GetPixelWidth();
    const int height = camera.GetPixelHeight();
    const auto record = [&](Vector3& corner, int x, int y) {
        // A corner whose ray meets no ground within 1000 units keeps the value it had before.
        if (const auto hit = groundPlane->Raycast(camera.ScreenPointToRay(Vector3(x, y, 0)), 1000)) corner = hit->point;
    };
    record(v1, 0, 0);
    record(v2, width, 0);
    record(v3, 0, height);
    record(v4, width, height);
}

void AudioListenControler::Describe(TypeBuilder<AudioListenControler>& type) {
    type.Base<Behaviour>()
        .Field("myCamera", &AudioListenControler::myCamera)
        .Field("bgBox", &AudioListenControler::bgBox);
}

void AudioListenControler::Awake() {
    // Measured once; `Update` casts its ray through this same point in every frame.
    _screenCenter = Vector3(Screen::GetWidth() / 2, Screen::GetHeight() / 2, 0);
}

void AudioListenControler::Update() {
    if (const auto hit = bgBox->Raycast(myCamera->ScreenPointToRay(_screenCenter), 10000))
        GetTransform()->SetPosition(hit->point);
}

void BackgroundMoveForCamera::Describe(TypeBuilder<BackgroundMoveForCamera>& type) {
    type.Base<Behaviour>()
        .Field("background1", &BackgroundMoveForCamera::background1)
        .Field("background2", &BackgroundMoveForCamera::background2)
        .Field("sourcePosition1", &BackgroundMoveForCamera::sourcePosition1)
        .Field("sourcePosition2", &BackgroundMoveForCamera::sourcePosition2)
        .Field("cameraSourcePosition", &BackgroundMoveForCamera::cameraSourcePosition)
        .Field("moveRate1", &BackgroundMoveForCamera::moveRate1)
        .Field("moveRate2", &BackgroundMoveForCamera::moveRate2);
}

void BackgroundMoveForCamera::Update() {
    // Positions are worked out from the fixed source rather than from the last frame, so rounding
    // errors do not add up. A camera that has travelled (4, 2, 1) puts a background with source
    // (10, 0, 5) and rate (0.5, 0.25) at (12, 0.5, 6).
    const Vector3 travel = GetTransform()->GetPosition() - cameraSourcePosition;
    const auto place = [&](const Handle<GameObject>& background, Vector3 source, Vector2 rate) {
        if (background) background->GetTransform()->SetPosition(source + Vector3::Scale(travel, Vector3(rate, 1)));
    };
    place(background1, sourcePosition1, moveRate1);
    place(background2, sourcePosition2, moveRate2);
}

void JingjidiPathCtrl::Describe(TypeBuilder<JingjidiPathCtrl>& type) {
    type.Base<Behaviour>()
        .Field("fromScale", &JingjidiPathCtrl::fromScale)
        .Field("toScale", &JingjidiPathCtrl::toScale)
        .Field("duration", &JingjidiPathCtrl::duration)
        .Field("interval", &JingjidiPathCtrl::interval)
        .Method("PlayHide", &JingjidiPathCtrl::PlayHide);
}

void JingjidiPathCtrl::Awake() {
    // The size of the list gives the next number, starting at 1, and the first gap ends the
    // search: with "dian1", "dian2" and "dian4" only two dots are found.
    while (Transform* dot = GetTransform()->Find(fmt::format("dian{}", _childList.size() + 1)))
        _childList.emplace_back(dot);
}

void JingjidiPathCtrl::Update() {
    if (!_playing) return;
    // Comes before the ticking, so a dot that has just been started gets its first tick in the
    // same frame.
    if (_toggleIndex < _childList.size()) StartNextWhenDue();
    for (ui::ToggleData& fading : _playingInfoList) fading.Tick();
    // Every child counts here, not only the dots, so another child under this object keeps it
    // alive.
    if (GetTransform()->GetChildCount() == 0) Destroy(GetGameObject());
}

void JingjidiPathCtrl::StartNextWhenDue() {
    // The first dot waits too. With an interval of 0.5 and frames of 0.2 s, the wait grows to 0.2,
    // 0.4 and 0.6, and the fourth frame starts the dot. The surplus is dropped, and no more than
    // one dot starts in a frame.
    if (_waitInterval < interval) {
        _waitInterval += Time::GetDeltaTime();
        return;
    }
    _playingInfoList.emplace_back(_childList[_toggleIndex++].get(), duration, fromScale, toScale);
    _waitInterval = 0;
}

void CityClickType::Describe(TypeBuilder<CityClickType>& type) {
    type.Base<Component>().Field("TypeName", &CityClickType::TypeName);
}

void CityPathPointList::Describe(TypeBuilder<CityPathPointList>& type) {
    type.Base<Component>().Field("pointList", &CityPathPointList::pointList);
}

void RegisterSceneHelperTypes() {
    Register<SceneMove>("SceneMove");
    Register<CameraControler>("CameraControler");
    Register<ResouceMapCloudController>("ResouceMapCloudController");
    Register<ResourceMapCameraController>("ResourceMapCameraController");
    Register<AudioListenControler>("AudioListenControler");
    Register<BackgroundMoveForCamera>("BackgroundMoveForCamera");
    Register<JingjidiPathCtrl>("JingjidiPathCtrl");
    Register<CityClickType>("CityClickType");
    Register<CityPathPointList>("CityPathPointList");
}

}  // namespace zorva
