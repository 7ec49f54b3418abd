/*
 * Measures which share of a frame's time the CPU spends on a crowd of animated ants. It loads one
 * model, places copies of it before a camera, starts their clip and times a single frame: the
 * players' shared update and then the engine's step.
 */
#include "bench/support/Ratio.h"
#include "engine/Engine.h"
#include "engine/assets/ContentFolder.h"
#include "engine/render/Camera.h"
#include "tests/support/Folders.h"
#include "world/WorldTypes.h"
#include "world/skinning/GPUSkinningPlayerMono.h"

namespace zorva {
namespace {

using namespace engine;

// Both the time that a step simulates and the budget that the cost is divided by: 3 ms of CPU time
// give a share of 0.09.
constexpr double FrameSeconds = 1.0 / 30;

/// Whole frames, without rasterising, of running ants that are all in view and each on a new frame of its clip.
double ShareOfFrame(int antCount) {
    Engine engine;
    RegisterWorldTypes();
    Camera* camera = GameObject::Create()->AddComponent<Camera>();
    camera->SetTag("MainCamera");
    camera->GetTransform()->SetPosition({20, 12, -60});
    ContentFolder content(testing::SourcePath("sample/content"), "");
    auto* model = CheckedCast<GameObject>(content.Load("Assets/ResourcesData/Models/Ant/AntGpu.prefab").front());
    for (int index = 0; index < antCount; ++index) {
        // Forty to a row, each a little higher than the last: ant 45 stands at x = 5, y = 1.125. A
        // thousand ants fill x from 0 to 39 and y from 0 to just under 25.
        auto* ant =
            Instantiate(model, Vector3(index % 40, index / 40.0f, 0), {})->GetComponent<GPUSkinningPlayerMono>();
        // Comes before the calls that use the player and its clip.
        ant->Init();
        ant->GetPlayer()->Play("run", false, -1);
        ant->SetMotionSpeed("run", 1.5f);
    }
    const auto frame = [&] {
        GPUSkinningPlayerMono::StaticUpdate();
        engine.Step(FrameSeconds);
    };
    // An untimed frame first, so that the work done only once stays out of the measurement.
    frame();
    return bench::CpuSeconds(frame) / FrameSeconds;
}

const bench::Ratio skinned("world: 1,000 skinned players, share of a frame", bench::AtMost(0.1),
                           [] { return ShareOfFrame(1000); });

}  // namespace
}  // namespace zorva
