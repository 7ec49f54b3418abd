/*
 * Counts the allocations of frames in which 1,000 objects each run a scaling tween of the widgets
 * and a moving tween of the engine. One frame runs before the counter starts, so that first-time
 * set-up is left out.
 */
#include "bench/support/Ratio.h"
#include "engine/Engine.h"
#include "engine/anim/tween/Tweens.h"
#include "tests/support/AllocationCounter.h"
#include "ui/widgets/tween/PoseTweens.h"

namespace zorva::ui {
namespace {

const bench::Ratio allocations("widgets: allocations a frame with 1,000 tweens of each family", bench::AtMost(0), [] {
    constexpr int frames = 100;
    engine::Engine engine;
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject& object = *engine::GameObject::Create();
        // Both tweens repeat without end. They last one second and the steps below cover about
        // 3.4, so otherwise most frames would have nothing to animate.
        UGUITweenScale::Begin(object, 1, {2, 2, 2})->style = TweenStyle::Loop;
        engine::Tweens::Move(*object.GetTransform(), {1, 2, 3}, 1)->loops = -1;
    }
    engine.Step(1.0 / 30);
    const testing::AllocationCounter counter(testing::AllocationCounter::Expects::Some);
    for (int i = 0; i < frames; ++i) engine.Step(1.0 / 30);
    // Divided as a double, so that even one allocation in the 100 frames shows, as 0.01.
    return static_cast<double>(counter.Count()) / frames;
});

}  // namespace
}  // namespace zorva::ui
