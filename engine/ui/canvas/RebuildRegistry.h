#pragma once

#include <vector>

#include "base/Handle.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/canvas/RectTransform.h"

namespace zorva::engine {

/// Collects what must be laid out or rebuilt at the next canvas update; asking twice is asking once, and whatever is
/// no longer active and enabled by then is passed over. Owned by the CanvasSystem.
class RebuildRegistry {
public:
    /// For the three layout phases. A request made during the layout waits for the next update.
    static void RegisterForLayoutRebuild(UIBehaviour& element);
    /// For the top of a tree of layout groups. These run between the first two layout phases.
    static void RegisterLayoutRoot(RectTransform& root);
    /// For the two pre-render phases. While those run, a new request is refused with an error in the log.
    static bool RegisterForGraphicRebuild(UIBehaviour& element);

    static bool IsRebuildingLayout();
    static bool IsRebuildingGraphics();

    void RebuildLayout();
    void RebuildGraphics();

private:
    using Elements = std::vector<Handle<UIBehaviour>>;

    static RebuildRegistry& Current();
    static void RunPhase(const Elements& elements, CanvasUpdate phase);
    void RebuildLayoutRoots();

    Elements layoutQueue;
    Elements graphicQueue;
    std::vector<Handle<RectTransform>> rootQueue;
    /// What is being laid out. Members, so that their memory is used again.
    Elements runningLayout;
    std::vector<std::pair<int, Handle<RectTransform>>> runningRoots;
    bool isRebuildingLayout = false;
    bool isRebuildingGraphics = false;
};

}  // namespace zorva::engine
