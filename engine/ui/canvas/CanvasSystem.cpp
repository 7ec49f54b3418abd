/*
 * Drives the canvas work of a frame in a fixed order, in which each step reads what the one before
 * has settled: canvas sizes, then layout, then clipping, then graphics. Submit later passes the
 * render queue to the canvases in the order of the list.
 */
#include "engine/ui/canvas/CanvasSystem.h"

#include "engine/Engine.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/text/FontService.h"

namespace zorva::engine {

CanvasSystem::CanvasSystem() {
    Engine::Current().At(FramePhase::Canvas).Add([this] { Update(); });
    StartDrawing();
}

void CanvasSystem::Update() {
    // Tests and sets the flag in one go. A nested call returns here and leaves the flag for the
    // outer one to lower.
    if (std::exchange(isUpdating, true)) return;
    FitCanvases();
    rebuilds.RebuildLayout();
    clipping.Raise();
    rebuilds.RebuildGraphics();
    // The callback lets the font service have graphics rebuilt again within this same update.
    if (auto* fonts = Engine::Find<FontService>()) fonts->DeliverRebuilds([this] { rebuilds.RebuildGraphics(); });
    isUpdating = false;
}

void CanvasSystem::FitCanvases() {
    // By index: the hooks of a resized rectangle may enable a canvas.
    for (size_t i = 0; i < canvases.size(); ++i) canvases[i]->FitToScreen();
}

void CanvasSystem::Submit(RenderQueue& queue) {
    for (Canvas* canvas : canvases) canvas->Submit(queue);
}

}  // namespace zorva::engine
