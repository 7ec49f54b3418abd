/*
 * Queues elements and layout roots, and runs them through their phases when CanvasSystem updates.
 * A flag on each queued object keeps it from being entered twice and is lowered when its turn
 * comes. Layout goes from Prelayout through the roots to Layout and PostLayout, and graphics have
 * two phases of their own. The queues hold handles, which are tested before each use because
 * callbacks run in between.
 */
#include "engine/ui/canvas/RebuildRegistry.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/device/Console.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace zorva::engine {
namespace {

/// One layout may resize the top of another, further down. What is still unsettled after this waits for the next
/// update.
constexpr int MaxLayoutRounds = 3;

// A transform without a parent has depth 0 and its child 1, which makes the depth a key for
// sorting outer before inner.
int DepthOf(const Transform& transform) {
    int depth = 0;
    for (const Transform* above = transform.GetParent(); above; above = above->GetParent()) ++depth;
    return depth;
}

}  // namespace

RebuildRegistry& RebuildRegistry::Current() {
    return Engine::Get<CanvasSystem>().GetRebuildRegistry();
}

void RebuildRegistry::RegisterForLayoutRebuild(UIBehaviour& element) {
    if (!std::exchange(element.isQueuedForLayout, true)) Current().layoutQueue.emplace_back(&element);
}

void RebuildRegistry::RegisterLayoutRoot(RectTransform& root) {
    if (!std::exchange(root.isQueuedForLayout, true)) Current().rootQueue.emplace_back(&root);
}

bool RebuildRegistry::RegisterForGraphicRebuild(UIBehaviour& element) {
    // An element that is already queued counts as accepted, so only a new one can be refused
    // below.
    if (element.isQueuedForGraphics) return true;
    if (IsRebuildingGraphics()) {
        Console::LogError(
            fmt::format("{} asked for a rebuild while the graphics are being rebuilt; the request is dropped",
                        element.GetGameObject()->GetPath()));
        return false;
    }
    element.isQueuedForGraphics = true;
    Current().graphicQueue.emplace_back(&element);
    return true;
}

bool RebuildRegistry::IsRebuildingLayout() {
    return Current().isRebuildingLayout;
}

bool RebuildRegistry::IsRebuildingGraphics() {
    return Current().isRebuildingGraphics;
}

void RebuildRegistry::RunPhase(const Elements& elements, CanvasUpdate phase) {
    for (const Handle<UIBehaviour>& element : elements) {
        // Tested anew in each phase, since an earlier callback may have disabled the element.
        if (element && element->IsActiveAndEnabled()) RunGuarded("Rebuild", [&] { element->Rebuild(phase); });
    }
}

void RebuildRegistry::RebuildLayout() {
    isRebuildingLayout = true;
    // Leaves layoutQueue empty to take the requests that come in from callbacks, so the list being
    // iterated does not grow under the loop.
    runningLayout.swap(layoutQueue);
    for (const Handle<UIBehaviour>& element : runningLayout) {
        // Lowered before the phases run, so that an element can register for the next update from
        // inside its own Rebuild.
        if (element) element->isQueuedForLayout = false;
    }
    RunPhase(runningLayout, CanvasUpdate::Prelayout);
    // A root registered in Prelayout is laid out in the first round, and one registered during a
    // round in the following one. Those from the last round or the later phases stay in rootQueue.
    for (int round = 0; round < MaxLayoutRounds; ++round) RebuildLayoutRoots();
    RunPhase(runningLayout, CanvasUpdate::Layout);
    RunPhase(runningLayout, CanvasUpdate::PostLayout);
    runningLayout.clear();
    isRebuildingLayout = false;
}

void RebuildRegistry::RebuildLayoutRoots() {
    for (const Handle<RectTransform>& root : rootQueue) {
        // Moving the roots to a second list leaves rootQueue free for new ones while these run.
        // The depth is stored for the sort below, where the instance ID settles ties and so gives
        // equal depths a definite order.
        if (root) runningRoots.emplace_back(DepthOf(*root), root);
    }
    rootQueue.clear();
    // Outer trees first: they decide the room that the inner ones have.
    std::ranges::sort(runningRoots, {},
                      [](const auto& entry) { return std::pair(entry.first, entry.second->GetInstanceID()); });
    for (const auto& entry : runningRoots) {
        RectTransform* root = entry.second.get();
        if (!root) continue;
        // Lowered before the layout, so that the root can be queued again while it is being laid
        // out.
        root->isQueuedForLayout = false;
        RunGuarded("Layout", [&] { LayoutRebuilder::ForceRebuildLayoutImmediate(*root); });
    }
    runningRoots.clear();
}

void RebuildRegistry::RebuildGraphics() {
    isRebuildingGraphics = true;
    // The queue is iterated in place, which works because RegisterForGraphicRebuild adds nothing
    // while isRebuildingGraphics is set. The elements' flags stay up until both phases are over.
    RunPhase(graphicQueue, CanvasUpdate::PreRender);
    RunPhase(graphicQueue, CanvasUpdate::LatePreRender);
    for (const Handle<UIBehaviour>& element : graphicQueue) {
        if (element) element->isQueuedForGraphics = false;
    }
    graphicQueue.clear();
    isRebuildingGraphics = false;
}

}  // namespace zorva::engine
