/*
 * Measures how the cost of a frame grows with the number of moving objects, without cameras or
 * graphics components in the scene.
 */
#include "bench/engine/Growth.h"
#include "bench/support/Ratio.h"
#include "engine/Engine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Time.h"

namespace zorva::engine {
namespace {

class Mover : public Behaviour {
    void Update() override { GetTransform()->Translate(Vector3::Forward * Time::GetDeltaTime()); }
    // Reading the matrix after the move makes its computation part of the frame.
    void LateUpdate() override { benchmark::DoNotOptimize(GetTransform()->GetLocalToWorldMatrix()); }
};

double FrameSeconds(int objectCount) {
    Engine engine;
    Transform* group = nullptr;
    for (int i = 0; i < objectCount; ++i) {
        // Ten movers to a group at either size, so 10,000 objects mean more groups, not larger
        // ones. Index 0 makes the first group, so no mover is created before there is one.
        if (i % 10 == 0) group = GameObject::Create("Group")->GetTransform();
        GameObject::Create("Mover", group)->AddComponent<Mover>();
    }
    return bench::CpuSeconds([&] { engine.Step(1.0 / 30); });
}

const bench::Ratio movingObjects("engine: a frame of 10,000 moving objects against 1,000", bench::AtMost(12),
                                 [] { return bench::FrameGrowth(FrameSeconds); });

}  // namespace
}  // namespace zorva::engine
