/*
 * Measures how the cost of a rendered frame grows with the number of sprites. Each sample builds a
 * fresh engine and scene, and only the step is timed. Ten times the sprites may cost 12 times as
 * much, a fifth more than linear growth.
 */
#include "bench/engine/Growth.h"
#include "bench/support/Ratio.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace zorva::engine {
namespace {

class Swinger final : public Behaviour {
    // The sign turns with each update, so a sprite moves by -0.1, then 0.1, and never drifts away.
    void Update() override { GetTransform()->Translate({step = -step, 0, 0}, Space::World); }

    float step = 0.1f;
};

/// One frame of moving sprites at mixed depths: update, culling, sorting and batching, without rasterising.
double FrameSeconds(int spriteCount) {
    Engine engine;
    Camera* camera = GameObject::Create()->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 200;
    const Handle<Sprite> sprite = Sprite::Create(NewAsset<Texture2D>(64, 64), {0, 0, 64, 64});
    for (int index = 0; index < spriteCount; ++index) {
        GameObject* object = GameObject::Create();
        // Rows of 100, at depths from 1 to 101 that jump about: indices 0 to 3 give 1, 38, 75 and
        // 11. Creation order is therefore not depth order, and the sorting has work to do.
        object->GetTransform()->SetPosition(Vector3(index % 100, index / 100.0f, 1 + index * 37 % 101));
        object->AddComponent<SpriteRenderer>()->sprite = sprite;
        object->AddComponent<Swinger>();
    }
    return bench::CpuSeconds([&] { engine.Step(1.0 / 30); });
}

const bench::Ratio growth("engine: frame of 10,000 drawn moving sprites against 1,000", bench::AtMost(12),
                          [] { return bench::FrameGrowth(FrameSeconds); });

}  // namespace
}  // namespace zorva::engine
