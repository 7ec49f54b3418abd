/*
 * Works out where a canvas stands and what it hands to the renderer. Settings shared by a tree are
 * read from its topmost canvas, found anew by climbing the parents on each call. FitToScreen gives
 * an enabled root on the screen its size and pose, after its scalers have run. Submit brings the
 * contents up to date, then the batch built from them, and queues the batch with the root's
 * matrix.
 */
#include "engine/ui/canvas/Canvas.h"

#include "base/Errors.h"
#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/canvas/CanvasBatch.h"
#include "engine/ui/canvas/CanvasContents.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/CanvasSystem.h"

namespace zorva::engine {
namespace {

// The test is written as !(value > 0) so that NaN is refused too. CurrentFit and PixelAdjustPoint
// divide by the scale factor, so it must not be zero.
float RequirePositive(float value, std::string_view what) {
    if (!(value > 0) || !std::isfinite(value))
        Throw<ArgumentError>("A canvas's {} must be positive, not {}", what, value);
    return value;
}

/// The height in world units of what the camera sees at that distance.
float ViewHeight(const Camera& camera, float distance) {
    // Half the view angle and the distance give half the height. At distance 100 and 60 degrees
    // that is 2 * 100 * tan(30 degrees), about 115.5; an orthographic size of 5 gives 10 at any
    // distance.
    return 2 * (camera.orthographic ? camera.orthographicSize
                                    : distance * std::tan(camera.fieldOfView * math::Deg2Rad / 2));
}

}  // namespace

Canvas::Canvas() : contents(std::make_unique<CanvasContents>()), batch(std::make_unique<CanvasBatch>()) {}

Canvas::~Canvas() = default;

void Canvas::ForceUpdateCanvases() {
    Engine::Get<CanvasSystem>().Update();
}

const Transform* Canvas::ParentInSortingCanvas(const Transform& transform) {
    const Canvas* own = transform.GetComponent<Canvas>();
    return own && own->overrideSorting ? nullptr : transform.GetParent();
}

Canvas* Canvas::GetParentCanvas() const {
    const Transform* parent = GetTransform()->GetParent();
    return parent ? parent->GetComponentInParent<Canvas>(true) : nullptr;
}

Canvas* Canvas::GetRootCanvas() const {
    const Canvas* parent = GetParentCanvas();
    return parent ? parent->GetRootCanvas() : const_cast<Canvas*>(this);
}

Canvas* Canvas::GetSortingCanvas() const {
    const Canvas* parent = overrideSorting ? nullptr : GetParentCanvas();
    return parent ? parent->GetSortingCanvas() : const_cast<Canvas*>(this);
}

RenderMode Canvas::GetRenderMode() const {
    const Canvas* root = GetRootCanvas();
    const bool lacksCamera = root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera;
    return lacksCamera ? RenderMode::ScreenSpaceOverlay : root->renderMode;
}

Camera* Canvas::GetWorldCamera() const {
    return GetRootCanvas()->worldCamera.get();
}

// Reads the root's field, not GetRenderMode: a ScreenSpaceCamera root without a camera gives null
// through its empty handle. Only a world canvas falls back to the main camera.
Camera* Canvas::GetEventCamera() const {
    const Canvas* root = GetRootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->renderMode == RenderMode::WorldSpace && !root->worldCamera ? Camera::Main() : root->worldCamera.get();
}

Rect Canvas::GetPixelRect() const {
    if (const Camera* camera = GetEventCamera()) return camera->GetPixelRect();
    return {0, 0, static_cast<float>(Screen::GetWidth()), static_cast<float>(Screen::GetHeight())};
}

void Canvas::SetRenderMode(RenderMode mode) {
    if (Assign(renderMode, mode)) FitToScreen();
}

void Canvas::SetWorldCamera(Camera* camera) {
    if (Assign(worldCamera, camera)) FitToScreen();
}

void Canvas::SetPlaneDistance(float distance) {
    if (Assign(planeDistance, distance)) FitToScreen();
}

// A refused value throws before Assign runs, so the old one stays. The rectangle takes up a new
// factor at the next FitToScreen, where it is part of the fit.
void Canvas::SetScaleFactor(float factor) {
    if (Assign(scaleFactor, RequirePositive(factor, "scale factor"))) AnnounceChange();
}

void Canvas::SetReferencePixelsPerUnit(float pixels) {
    if (Assign(referencePixelsPerUnit, RequirePositive(pixels, "reference pixels per unit"))) AnnounceChange();
}

void Canvas::SetPixelPerfect(bool value) {
    if (Assign(pixelPerfect, value)) AnnounceChange();
}

void Canvas::SetOverrideSorting(bool value) {
    if (Assign(overrideSorting, value)) AnnounceChange();
}

std::string Canvas::GetSortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerId);
}

void Canvas::SetSortingLayerName(std::string_view name) {
    sortingLayerId = SortingLayer::NameToID(name);
}

Vector2 Canvas::PixelAdjustPoint(Vector2 point, const Transform& element) const {
    const Canvas* root = GetRootCanvas();
    if (!root->pixelPerfect || root->renderMode == RenderMode::WorldSpace) return point;
    const Vector3 scale = element.GetLossyScale();
    // A scale of zero flattens the element, and no inverse could bring the snapped point back.
    if (scale.x == 0 || scale.y == 0) return point;

    // Snaps in the root's space, counting pixels from its lower left corner. With a scale factor
    // of 2 and a corner at (-480, -270), the point (10.3, 0) is pixel (980.6, 540), which rounds
    // to (981, 540) and goes back as (10.5, 0).
    const RectTransform& screen = *root->GetRectTransform();
    const Vector2 corner = screen.GetRect().Min();
    const Vector3 onCanvas = screen.InverseTransformPoint(element.TransformPoint(Vector3(point)));
    const Vector2 pixel = (onCanvas.XY() - corner) * root->scaleFactor;
    const Vector2 snapped = corner + Vector2(std::round(pixel.x), std::round(pixel.y)) / root->scaleFactor;
    return element.InverseTransformPoint(screen.TransformPoint(Vector3(snapped, onCanvas.z))).XY();
}

Rect Canvas::PixelAdjustRect(const RectTransform& element) const {
    if (!IsPixelPerfect()) return element.GetRect();
    // Each corner is snapped on its own, so an upright rectangle may grow or shrink by up to a
    // pixel, and edges that neighbours share still meet.
    const Vector2 min = PixelAdjustPoint(element.GetRect().Min(), element);
    return {min, PixelAdjustPoint(element.GetRect().Max(), element) - min};
}

const CanvasContents& Canvas::GetContents() {
    contents->Refresh(*this);
    return *contents;
}

Canvas::Fit Canvas::CurrentFit(const Camera* camera) const {
    // Without a camera one world unit is one pixel, so the scale is the factor itself: 1920 x 1080
    // pixels at factor 2 make 960 x 540 units with a scale of 2.
    Fit fit{GetPixelRect().Size() / scaleFactor, scaleFactor, planeDistance, GetTransform()->GetPoseVersion()};
    if (camera) {
        // The canvas must be as high as the view at its distance: an orthographic size of 5 and
        // 540 units give 10 / 540, about 0.0185.
        fit.unitScale = ViewHeight(*camera, planeDistance) / fit.size.y;
        fit.cameraPose = camera->GetTransform()->GetPoseVersion();
    }
    return fit;
}

void Canvas::FitToScreen() {
    // Nested and world canvases keep the pose they have. Past this line the canvas is its own
    // root.
    if (!IsActiveAndEnabled() || renderMode == RenderMode::WorldSpace || GetParentCanvas()) return;
    const Vector2 pixels = GetPixelRect().Size();
    // A height of zero would become a divisor in CurrentFit.
    if (pixels.x <= 0 || pixels.y <= 0) return;
    // Scalers run before CurrentFit, so that a scale factor they set on this canvas counts in this
    // fit.
    ForEachLive<CanvasScaler>(*GetGameObject(), [&](const CanvasScaler& scaler) { scaler.Apply(*this, pixels); });

    Camera* camera = GetEventCamera();
    const Fit fit = CurrentFit(camera);
    // The pose versions tell whether the canvas or its camera has moved since the last fit. The
    // rectangle is compared as well, as it may have been resized.
    if (fit == lastFit && fit.size == GetRectTransform()->GetRect().Size()) return;

    RectTransform& rect = *GetRectTransform();
    rect.SetLocalScale(Vector3::One * fit.unitScale);
    // With both anchors on one point the size delta is the size itself, and the central pivot
    // makes the position set below the canvas's centre.
    rect.SetAnchors(Vector2::Zero, Vector2::Zero);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(fit.size);
    if (camera) {
        FaceCamera(*camera);
    } else {
        rect.SetPositionAndRotation(Vector3(pixels / 2), Quaternion::Identity);
    }
    // Worked out again because the writes above can change the pose versions, the camera's too
    // when FaceCamera moves it. With the earlier fit stored, the next call would see a difference
    // and place everything again.
    lastFit = CurrentFit(camera);
}

void Canvas::FaceCamera(Camera& camera) {
    Transform& own = *GetTransform();
    Transform& eye = *camera.GetTransform();
    // A camera that hangs below its own canvas would be pushed along without end, so then it is the one that moves.
    if (eye.IsChildOf(&own)) {
        eye.SetPositionAndRotation(own.GetPosition() - own.GetForward() * planeDistance, own.GetRotation());
    } else {
        own.SetPositionAndRotation(eye.GetPosition() + eye.GetForward() * planeDistance, eye.GetRotation());
    }
}

void Canvas::Submit(RenderQueue& queue) {
    // GetContents also refreshes what the batch reads below, so it has to come first.
    if (GetContents().GetItems().empty()) return;
    const Canvas& root = *GetRootCanvas();
    // An overlay's event camera is null, so it goes to a queue without a camera. A screen canvas
    // with a camera goes to that camera's queue alone, a world canvas to each.
    const bool isOnItsScreen = root.renderMode == RenderMode::WorldSpace || queue.GetCamera() == root.GetEventCamera();
    const bool isOnShownLayer =
        root.GetRenderMode() == RenderMode::ScreenSpaceOverlay || queue.ShowsLayer(GetGameObject()->GetLayer());
    if (!isOnItsScreen || !isOnShownLayer) return;

    // A canvas on the screen fills it, and shows nothing beyond its rectangle. A margin keeps what lies a little off
    // its plane, which a perspective camera shows a little farther out.
    std::optional<Rect> shown;
    if (root.GetRenderMode() != RenderMode::WorldSpace) {
        const Rect rect = root.GetRectTransform()->GetRect();
        const Vector2 margin = rect.Size() / 8;
        shown = Rect(rect.Min() - margin, rect.Size() + margin * 2);
    }
    batch->Refresh(*contents, *root.GetTransform(), shown);
    const DrawOrder order{
        .sortingLayerId = sortingLayerId, .sortingOrder = sortingOrder, .position = root.GetTransform()->GetPosition()};
    batch->Submit(queue, order, root.GetTransform()->GetLocalToWorldMatrix());
}

void Canvas::AnnounceChange() {
    CanvasSystem::MarkStructureChanged();
    if (GetGameObject()->IsActiveInHierarchy()) Broadcast(&UIBehaviour::OnCanvasHierarchyChanged);
}

void Canvas::Awake() {
    AnnounceChange();
}

void Canvas::OnEnable() {
    Engine::Get<CanvasSystem>().Add(*this);
    CanvasSystem::MarkStructureChanged();
    FitToScreen();
}

void Canvas::OnDisable() {
    Engine::Get<CanvasSystem>().Remove(*this);
    CanvasSystem::MarkStructureChanged();
}

void Canvas::OnDestroy() {
    // The canvas is still on its object here, so masks must not take it for a border any longer.
    overrideSorting = false;
    AnnounceChange();
}

// The renderMode getter reads the root's field, so a ScreenSpaceCamera canvas that lacks its
// camera still reports the mode that was chosen. The sorting layer is stored by name; its ID is
// not marked as stored.
void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Base<UIBehaviour>()
        .Property(
            "renderMode", [](Canvas& self) { return self.GetRootCanvas()->renderMode; }, &Canvas::SetRenderMode)
        .Stored()
        .Property("worldCamera", &Canvas::GetWorldCamera, &Canvas::SetWorldCamera)
        .Stored()
        .Property("planeDistance", &Canvas::GetPlaneDistance, &Canvas::SetPlaneDistance)
        .Stored()
        .Property("scaleFactor", &Canvas::GetScaleFactor, &Canvas::SetScaleFactor)
        .Stored()
        .Property("referencePixelsPerUnit", &Canvas::GetReferencePixelsPerUnit, &Canvas::SetReferencePixelsPerUnit)
        .Stored()
        .Property("pixelPerfect", &Canvas::IsPixelPerfect, &Canvas::SetPixelPerfect)
        .Stored()
        .Property("overrideSorting", &Canvas::GetOverrideSorting, &Canvas::SetOverrideSorting)
        .Stored()
        .Property("sortingOrder", &Canvas::GetSortingOrder, &Canvas::SetSortingOrder)
        .Stored()
        .Property("sortingLayerName", &Canvas::GetSortingLayerName, &Canvas::SetSortingLayerName)
        .Stored()
        .Property("sortingLayerID", &Canvas::GetSortingLayerID, &Canvas::SetSortingLayerID)
        .Field("additionalShaderChannels", &Canvas::additionalShaderChannels)
        .Property("rootCanvas", &Canvas::GetRootCanvas)
        .Property("isRootCanvas", &Canvas::IsRootCanvas)
        .Property("pixelRect", &Canvas::GetPixelRect)
        .StaticMethod("ForceUpdateCanvases", &Canvas::ForceUpdateCanvases);
}

}  // namespace zorva::engine
