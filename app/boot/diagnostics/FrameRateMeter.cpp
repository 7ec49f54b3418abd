/*
 * Counts frames into a rate over spans of at least half a second, and pushes that rate into a
 * history once per frame. CountFrame feeds both drawing methods: DrawLabel prints the latest rate,
 * and DrawGraph turns the history into line segments.
 */
#include "app/boot/diagnostics/FrameRateMeter.h"

#include <algorithm>

#include "base/Numbers.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"
#include "engine/ui/Gui.h"

namespace zorva {
namespace {

using namespace engine;

constexpr float _updateShowDeltaTime = 0.5f;
constexpr float InitialRate = 60;
constexpr Color pfsColor = {0, 1, 1, 1};

// The graph's place in the world.
constexpr float posXRate = 0.01f;
constexpr float posYRate = 0.00625f;
constexpr float startPosX = 7;
constexpr float startPosY = 3.9f;

}  // namespace

void FrameRateMeter::Reset() {
    // Moves only the start of the sample; the frame count and the history stay.
    _lastUpdateShowTime = Time::GetRealtimeSinceStartup();
}

void FrameRateMeter::CountFrame() {
    ++_frameUpdate;
    if (const float elapsed = Time::GetRealtimeSinceStartup() - _lastUpdateShowTime; elapsed >= _updateShowDeltaTime) {
        // 30 frames in 0.5 s give 60. The division is never by zero, as elapsed is at least 0.5
        // here.
        fps = static_cast<float>(std::exchange(_frameUpdate, 0)) / elapsed;
        Reset();
    }
    // Only the first call grows the list, to a flat line at 60; later calls find it at full size.
    V3List.resize(positionCount, InitialRate);
    std::shift_left(V3List.begin(), V3List.end(), 1);
    // Until the first sample ends, this adds 0.
    V3List.back() = fps;
}

void FrameRateMeter::DrawLabel() const {
    Gui::Label({0, 0, 100, 100}, "FPS:" + FloatToString(fps), {.fontSize = 32, .textColor = pfsColor});
}

void FrameRateMeter::DrawGraph() {
    if (V3List.empty()) return;
    const auto point = [&](int index) {
        // Index 0 lies at x = -7 and index 1599 at 8.99; a rate of 60 lies at y = 3.9 + 0.375 =
        // 4.275.
        return Vector3(posXRate * static_cast<float>(index) - startPosX, startPosY + V3List[index] * posYRate, 1);
    };
    segments.clear();
    // Neighbouring points share an end, so 1600 points give 1599 segments and 3198 entries.
    for (int index = 0; index + 1 < positionCount; ++index) {
        segments.insert(segments.end(), {point(index), point(index + 1)});
    }
    Graphics::DrawLines(segments, pfsColor, LineMaterial());
}

// The sprite shader blends by alpha, shows both faces and writes no depth.
Material& FrameRateMeter::LineMaterial() {
    // Made at the first drawing and then shared by all meters.
    if (!lineMaterial) lineMaterial = Material::BuiltIn("Sprites/Default");
    return *lineMaterial;
}

}  // namespace zorva
