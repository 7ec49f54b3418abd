#pragma once

#include <memory_resource>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/scene/Notification.h"
#include "engine/ui/events/Raycasting.h"
#include "engine/ui/graphics/MaskableGraphic.h"

namespace zorva::engine {

/// The upright box around a rectangle in the space of its root canvas, or of the world when it has none.
Rect RectOnRootCanvas(const RectTransform& rect);

/// Shows the graphics below its object only where the graphic on its object is not transparent, by the stencil buffer.
/// The pointer hits them only inside its rectangle. Masks nest.
class Mask final : public UIBehaviour, public IRaycastFilter {
public:
    static void Describe(TypeBuilder<Mask>& type);

    bool GetShowMaskGraphic() const { return showMaskGraphic; }
    void SetShowMaskGraphic(bool show);

    bool IsRaycastLocationValid(const Ray& ray) const override;

protected:
    void OnAttached() override;
    void OnEnable() override { UpdateRole(); }
    void OnDisable() override { UpdateRole(); }

private:
    void UpdateRole();

    bool showMaskGraphic = true;
};

/// Clips the graphics below its object to its rectangle, and culls those wholly outside. It needs no graphic and no
/// draws of its own, but stays upright on the canvas. Masks nest.
class RectMask2D final : public UIBehaviour, public IRaycastFilter {
public:
    static void Describe(TypeBuilder<RectMask2D>& type);

    /// The nearest enabled mask above the object, within its sorting canvas.
    static RectMask2D* Above(const Transform& transform);

    /// Graphics below the mask register themselves; others may be added. Both may be repeated.
    void AddClippable(MaskableGraphic& graphic);
    void RemoveClippable(MaskableGraphic& graphic);

    /// What this mask and those above it leave visible, in the root canvas's space.
    std::optional<Rect> GetVisibleRect() const;

    bool IsRaycastLocationValid(const Ray& ray) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RecalculateDescendants();
    void PerformClipping();

    /// Spares an allocation each time that a list shows a recycled cell again.
    std::pmr::unsynchronized_pool_resource pool;
    std::pmr::unordered_set<Handle<MaskableGraphic>> clippables{&pool};
    /// A copy to walk, since the graphics' hooks may change the set.
    std::vector<Handle<MaskableGraphic>> targets;
    bool haveClippablesChanged = false;
    std::optional<Rect> lastRect;
    ListenerId clippingListener = 0;
};

}  // namespace zorva::engine
