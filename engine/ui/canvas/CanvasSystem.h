#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/scene/Notification.h"
#include "engine/ui/canvas/RebuildRegistry.h"

namespace zorva::engine {

class Canvas;

/// Brings all canvases up to date once a frame, and hands them to the renderer. An engine service.
class CanvasSystem final : private Drawable {
public:
    CanvasSystem();

    /// Fits the root canvases to their screens, lays out, clips, and rebuilds the dirty graphics. Does nothing when
    /// called from inside an update.
    void Update();

    RebuildRegistry& GetRebuildRegistry() { return rebuilds; }
    /// Raised in every update between the layout and the graphics, when all rectangles have their places.
    Notification<>& Clipping() { return clipping; }

    /// In the order in which they were enabled, which is how canvases of equal sorting order are drawn.
    const std::vector<Canvas*>& GetCanvases() const { return canvases; }
    void Add(Canvas& canvas) { canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(canvases, &canvas); }

    /// For a change of what the canvases hold that the hierarchy's version does not show: a renderer, mask, group or
    /// canvas that came or went.
    static void MarkStructureChanged() { ++structureChanges; }
    static uint64_t GetStructureVersion() { return structureChanges + Transform::GetHierarchyVersion(); }

private:
    void FitCanvases();
    void Submit(RenderQueue& queue) override;

    static inline uint64_t structureChanges = 0;

    RebuildRegistry rebuilds;
    Notification<> clipping;
    std::vector<Canvas*> canvases;
    bool isUpdating = false;
};

}  // namespace zorva::engine
