#pragma once

#include <optional>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/ui/UIBehaviour.h"

namespace zorva::engine {

class Canvas;
struct RaycastResult;

/// For a component that can keep the pointer from the graphics on and below its object.
class IRaycastFilter {
public:
    /// The ray is in world space.
    virtual bool IsRaycastLocationValid(const Ray& ray) const = 0;

protected:
    ~IRaycastFilter() = default;
};

/// Lets the pointer hit the graphics of the canvas on its object. A canvas that overrides sorting needs its own.
class GraphicRaycaster final : public UIBehaviour {
public:
    static void Describe(TypeBuilder<GraphicRaycaster>& type);

    /// Appends the graphics under a screen point, the topmost first, or with `onlyTopmost` just that one.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results, bool onlyTopmost = false) const;

    /// Whether a graphic that is turned away from the camera lets the pointer through.
    bool ignoreReversedGraphics = true;
    /// The object layers whose renderers, by their bounds, hide the graphics behind them from the pointer.
    int blockingMask = 0;

protected:
    void OnAttached() override;

private:
    float DistanceToBlocker(const Ray& ray) const;
};

}  // namespace zorva::engine
