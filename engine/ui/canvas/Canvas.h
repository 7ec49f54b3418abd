#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/Handle.h"
#include "engine/math/Rect.h"
#include "engine/ui/UIBehaviour.h"

namespace zorva::engine {

class Camera;
class CanvasBatch;
class CanvasContents;
class RenderQueue;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

/// Draws the canvas renderers below it in hierarchy order. The topmost canvas of a tree is its root, and decides the
/// render mode, camera, scale and pixel grid for all. A canvas below it is drawn in line with its parent unless it
/// overrides sorting; then it is drawn by its own sorting layer and order, and masks above it do not reach in.
/// A disabled canvas hides everything below it.
class Canvas final : public UIBehaviour {
public:
    /// Bits of the additional shader channels.
    enum ShaderChannel { TexCoord1 = 1, TexCoord2 = 2, TexCoord3 = 4, Normal = 8, Tangent = 16 };

    static void Describe(TypeBuilder<Canvas>& type);

    Canvas();
    ~Canvas() override;

    /// Runs the canvas update now, for code that needs the sizes that a layout is about to set.
    static void ForceUpdateCanvases();

    /// The parent, unless the object is the top of a canvas that overrides sorting. Masks reach as far as this leads.
    static const Transform* ParentInSortingCanvas(const Transform& transform);

    Canvas* GetRootCanvas() const;
    bool IsRootCanvas() const { return GetRootCanvas() == this; }
    /// The canvas in whose order this one is drawn: itself when it is the root or overrides sorting.
    Canvas* GetSortingCanvas() const;

    /// The root's. Without a camera, ScreenSpaceCamera acts and reads as ScreenSpaceOverlay.
    RenderMode GetRenderMode() const;
    Camera* GetWorldCamera() const;
    /// The camera to give to RectTransformUtility: null for an overlay.
    Camera* GetEventCamera() const;
    float GetPlaneDistance() const { return planeDistance; }
    /// Screen pixels per unit.
    float GetScaleFactor() const { return GetRootCanvas()->scaleFactor; }
    /// A sprite with this many pixels per unit has one pixel for each unit of the canvas.
    float GetReferencePixelsPerUnit() const { return GetRootCanvas()->referencePixelsPerUnit; }
    bool IsPixelPerfect() const { return GetRootCanvas()->pixelPerfect; }
    /// The part of the screen that the root covers.
    Rect GetPixelRect() const;

    void SetRenderMode(RenderMode mode);
    void SetWorldCamera(Camera* camera);
    void SetPlaneDistance(float distance);
    /// Both throw unless the value is positive and finite.
    void SetScaleFactor(float factor);
    void SetReferencePixelsPerUnit(float pixels);
    void SetPixelPerfect(bool value);

    bool GetOverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value);
    int GetSortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    int GetSortingLayerID() const { return sortingLayerId; }
    void SetSortingLayerID(int id) { sortingLayerId = id; }
    std::string GetSortingLayerName() const;
    void SetSortingLayerName(std::string_view name);

    /// Only recorded: every channel of a vertex always reaches the shader.
    int additionalShaderChannels = TexCoord1 | TexCoord2;

    /// On a pixel-perfect screen canvas, the nearest point or rectangle, in the space of `element`, that lies on whole
    /// pixels; otherwise the argument.
    Vector2 PixelAdjustPoint(Vector2 point, const Transform& element) const;
    Rect PixelAdjustRect(const RectTransform& element) const;

    /// What a sorting canvas draws now, in order; nothing for another.
    const CanvasContents& GetContents();
    /// Sizes and places a root canvas so that it fills its screen. Runs before each canvas update.
    void FitToScreen();
    void Submit(RenderQueue& queue);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformParentChanged() override { FitToScreen(); }

private:
    /// What the root's pose was worked out from, and the versions that its own pose and the camera's had then.
    struct Fit {
        Vector2 size;
        float unitScale = 0;
        float planeDistance = 0;
        uint32_t ownPose = 0;
        uint32_t cameraPose = 0;

        bool operator==(const Fit&) const = default;
    };

    Canvas* GetParentCanvas() const;
    Fit CurrentFit(const Camera* camera) const;
    void FaceCamera(Camera& camera);
    void AnnounceChange();

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera;
    float planeDistance = 100;
    float scaleFactor = 1;
    float referencePixelsPerUnit = 100;
    bool pixelPerfect = false;
    bool overrideSorting = false;
    int sortingLayerId = 0;
    int sortingOrder = 0;

    Fit lastFit;
    std::unique_ptr<CanvasContents> contents;
    std::unique_ptr<CanvasBatch> batch;
};

}  // namespace zorva::engine
