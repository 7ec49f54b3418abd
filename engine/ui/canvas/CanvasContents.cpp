/*
 * Flattens the hierarchy under a sorting canvas into a list of items in drawing order. Refresh
 * compares the shared structure version with the one it saw last, and walks again through Collect
 * only when that has moved. Collect visits parents before children and hands alpha, ray cast
 * blocking, clip source and mask depth down by value, so that siblings do not affect one another.
 * The former list is kept for comparison, which is how the version rises only when the outcome
 * differs.
 */
#include "engine/ui/canvas/CanvasContents.h"

#include <algorithm>

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/canvas/CanvasSystem.h"

namespace zorva::engine {
namespace {

/// The components of one object that the walk asks about, found in one pass.
struct CanvasParts {
    const Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    const CanvasRenderer* renderer = nullptr;

    explicit CanvasParts(const GameObject& object) {
        for (const auto& component : object.GetAllComponents()) {
            // The chain ends at the first class that fits. If an object has several components of
            // one class, the last one found counts.
            Take(*component, renderer) || Take(*component, group) || Take(*component, canvas);
        }
    }

    /// All three classes are final, which spares a dynamic cast.
    template <class T>
    static bool Take(const Component& component, const T*& found) {
        if (typeid(component) != typeid(T)) return false;
        found = static_cast<const T*>(&component);
        return true;
    }
};

bool IsShown(const Canvas& canvas) {
    // Starts at the canvas itself, so it is hidden by its own state as well as by that of a canvas
    // above.
    for (const Transform* at = canvas.GetTransform(); at; at = at->GetParent()) {
        const Canvas* above = CanvasParts(*at->GetGameObject()).canvas;
        if (above && !above->IsActiveAndEnabled()) return false;
    }
    return true;
}

/// The stencil buffer counts the masks that cover a pixel.
StencilState InsideMasks(uint8_t depth, StencilOp change = StencilOp::Keep, bool writeColor = true) {
    // A plain item outside all masks gets the default state. A mask at depth 0 still needs a test:
    // it compares with 0 and raises to 1, its descendants compare with 1, and the closing item
    // compares with 1 and lowers to 0 again.
    if (depth == 0 && change == StencilOp::Keep) return {};
    return {.reference = depth, .compare = CompareFunction::Equal, .pass = change, .writeColor = writeColor};
}

}  // namespace

void CanvasContents::Refresh(const Canvas& canvas) {
    if (!Assign(structureVersion, CanvasSystem::GetStructureVersion())) return;
    // The swap lets both lists use their memory again. A canvas that is hidden or sorted by
    // another ends up with no items.
    previous.swap(items);
    items.clear();
    if (canvas.GetSortingCanvas() == &canvas && IsShown(canvas)) {
        // Begins with the groups above the canvas, because Collect adds the canvas's own.
        // Beginning at the canvas would count that one twice: an alpha of 0.5 would become 0.25.
        const Transform* parent = canvas.GetTransform()->GetParent();
        Collect(*canvas.GetTransform(), {parent ? CanvasGroup::EffectOn(*parent) : CanvasGroup::Effect()}, true);
    }
    if (items != previous) ++version;
}

void CanvasContents::Collect(const Transform& transform, Inherited inherited, bool isTop) {
    if (!transform.GetGameObject()->IsActiveInHierarchy()) return;
    const CanvasParts parts(*transform.GetGameObject());
    // A nested canvas that overrides sorting or is disabled is left out with all that lies below
    // it. The top is exempt, since it may override sorting itself.
    if (!isTop && parts.canvas && (parts.canvas->GetOverrideSorting() || !parts.canvas->IsEnabled())) return;
    if (parts.group && parts.group->IsEnabled()) inherited.groups = parts.group->Combine(inherited.groups);

    std::optional<CanvasItem> endOfMask;
    if (const CanvasRenderer* renderer = parts.renderer; renderer && renderer->IsActiveAndEnabled()) {
        if (renderer->GetGraphic()) inherited.clipSource = renderer;
        // An unmaskable renderer is tested against depth 0, but its descendants still inherit the
        // real depth.
        CanvasItem item{renderer,
                        inherited.clipSource ? inherited.clipSource : renderer,
                        renderer->GetInstanceID(),
                        inherited.groups.alpha,
                        inherited.groups.blocksRaycasts,
                        InsideMasks(renderer->IsMaskable() ? inherited.maskDepth : 0)};
        if (renderer->GetMaskRole() != CanvasRenderer::MaskRole::None) {
            const bool isShown = renderer->GetMaskRole() == CanvasRenderer::MaskRole::Shown;
            // The mask tests with the depth before the increment, and its descendants inherit the
            // one after it. A mask inside another thus compares with 1 and raises to 2, only where
            // the outer one covers.
            item.stencil = InsideMasks(inherited.maskDepth++, StencilOp::IncrementSaturate, isShown);
            endOfMask = item;
            endOfMask->stencil = InsideMasks(inherited.maskDepth, StencilOp::DecrementSaturate, false);
            endOfMask->takesRaycasts = false;
        }
        items.push_back(item);
    }
    for (const Transform* child : transform.GetChildren()) Collect(*child, inherited, false);
    // Comes after the whole subtree, so that later siblings find the stencil as it was before the
    // mask.
    if (endOfMask) items.push_back(*endOfMask);
}

}  // namespace zorva::engine
