#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gfx/RenderState.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace zorva::engine {

class Canvas;
class CanvasRenderer;

/// One use of a renderer's mesh. A mask's is used twice: to raise the stencil before its descendants, and to lower it
/// after them.
struct CanvasItem {
    const CanvasRenderer* renderer = nullptr;
    /// The renderer whose clip rectangle and culling count for this one.
    const CanvasRenderer* clipSource = nullptr;
    /// Tells apart two renderers that had the same address in turn.
    int rendererId = 0;
    float groupAlpha = 1;
    bool takesRaycasts = true;
    StencilState stencil;

    bool operator==(const CanvasItem&) const = default;
};

/// The renderers of one sorting canvas in drawing order, with what the groups and masks above each make of it. Both
/// drawing and ray casts read it, so the pointer meets what the eye sees on top. Owned by the canvas.
class CanvasContents {
public:
    /// Walks the hierarchy again if anything in any has changed. The items are valid until the next such change.
    void Refresh(const Canvas& canvas);

    std::span<const CanvasItem> GetItems() const { return items; }
    /// Changes only when the items do.
    uint32_t GetVersion() const { return version; }

private:
    struct Inherited {
        CanvasGroup::Effect groups;
        const CanvasRenderer* clipSource = nullptr;
        uint8_t maskDepth = 0;
    };

    void Collect(const Transform& transform, Inherited inherited, bool isTop);

    std::vector<CanvasItem> items;
    std::vector<CanvasItem> previous;
    uint64_t structureVersion = 0;
    uint32_t version = 0;
};

}  // namespace zorva::engine
