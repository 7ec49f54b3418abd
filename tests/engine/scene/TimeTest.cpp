/*
 * Checks the clocks and what hangs on them: timers, delayed calls, routines, and messages from
 * other threads. Most tests write the frame number next to each event, so a trace shows on which
 * frame something ran as well as in which order. Frames advanced by Advance last a thirtieth of a
 * second here, so 0.1 seconds are three frames.
 */
#include <gmock/gmock.h>

#include <thread>

#include "base/Convert.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Timers.h"
#include "tests/engine/support/EngineTest.h"

namespace zorva::engine {
namespace {

using ::testing::ElementsAre;

class Clocks : public testing::EngineTest {
protected:
    /// Adds "text@frame" to the trace.
    void Note(const std::string& text) { trace += fmt::format("{}@{} ", text, Time::GetFrameCount()); }
    std::function<void()> Noting(std::string text) {
        return [this, text] { Note(text); };
    }

    Routine Inner(bool fails) {
        Note("inner");
        co_await Wait::Seconds(0.1f);
        if (fails) throw StateError("broken");
    }

    Routine Outer() {
        co_await Inner(false);
        Note("back");
        // The wait travels inside a Value and must act like one awaited directly.
        co_await WaitForYielded(ToValue(Wait::RealSeconds(0.2f)));
        co_await Inner(true);
        Note("unreachable");
    }

    Routine Ticks(
        std::shared_ptr<int> count, std::function<void()> onTick = [] {}) {
        while (true) {
            // Counts before waiting, so starting the routine already gives 1. The shared pointer
            // lives in the routine's frame, and its use count shows whether that frame has been
            // freed.
            ++*count;
            co_await Wait::NextFrame();
            onTick();
        }
    }

    std::string trace;
};

TEST_F(Clocks, TheScaleAndTheFrameLimitAffectOnlyScaledTime) {
    Time::SetTimeScale(0.5f);
    Engine::Current().Step(0.2);
    EXPECT_FLOAT_EQ(Time::GetDeltaTime(), 0.1f);

    Time::Skip(60);
    // The real clock moves at once; the frame clocks follow at the next frame.
    EXPECT_FLOAT_EQ(Time::GetRealtimeSinceStartup(), 60.2f);
    EXPECT_FLOAT_EQ(Time::GetUnscaledTime(), 0.2f);
    Engine::Current().RunFrame();
    EXPECT_FLOAT_EQ(Time::GetUnscaledDeltaTime(), 60);
    // The 60 seconds are limited to a third of a second and then halved by the scale.
    EXPECT_FLOAT_EQ(Time::GetTime(), 0.1f + 0.5f / 3);

    Time::SetFollowsSystemClock(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Time::SetFollowsSystemClock(false);
    // The sleep adds at least 0.002 to 60.2; the bound leaves a little room for rounding.
    EXPECT_GT(Time::GetRealtimeAsDouble(), 60.2015);
    EXPECT_LT(Time::GetRealtimeAsDouble(), 120);
}

TEST_F(Clocks, TimersFireOnTheirFrameTheLongestOverdueFirst) {
    timers::After(0.2f, Noting("once"));
    timers::After(0.19f, Noting("earlier"));
    const TimerHandle thrice = timers::Repeat(0, 0.1f, Noting("repeat"), TimeBase::Scaled, 3);
    timers::After(0.1f, Noting("cancelled")).Cancel();
    Advance(1);
    // At frame 6, 0.2 seconds in, three timers are due. The one for 0.19 has waited longest and
    // goes first, though it was added second.
    EXPECT_EQ(trace, "repeat@1 repeat@3 earlier@6 once@6 repeat@6 ");
    EXPECT_FALSE(thrice.IsActive());

    trace.clear();
    Time::SetTimeScale(0);
    timers::After(0.1f, Noting("frozen"));
    timers::Repeat(1, 1, Noting("second"), TimeBase::Unscaled);
    Engine::Current().Step(10);
    Advance(1);
    // The step of 10 seconds covers ten periods but fires once, and the next call comes a full
    // second later. The scaled timer stands still at scale 0.
    EXPECT_EQ(trace, "second@31 second@61 ") << "missed periods are not made up for";
}

TEST_F(Clocks, ACallbackMayCancelAllTimersAndStartAnother) {
    Behaviour* component = Spawn<Behaviour>();
    component->Invoke("own", Noting("own"), 0.1f, 0.1f);
    timers::Repeat(0, 0, [&] {
        // Ends this repeating timer and the one added after it, but not the component's Invoke or
        // the delayed Destroy. The new timer waits for the next frame instead of running in this
        // one.
        timers::CancelAll();
        timers::After(0, Noting("new"));
        throw StateError("broken");
    });
    timers::After(0, Noting("cancelled"));
    component->GetGameObject()->SetActive(false);
    Destroy(component, 0.25f);
    Advance(1);
    // Invoke goes on while the object is inactive and stops with the component at 0.25 seconds,
    // before a third call at 0.3.
    EXPECT_EQ(trace, "new@2 own@3 own@6 ");
    EXPECT_THAT(TakeErrors(), ElementsAre("Timer: broken"));
}

TEST_F(Clocks, RoutinesNestWaitAndPassErrorsOutwards) {
    const auto routine = Spawn<Behaviour>()->StartRoutine(Outer());
    routine->OnCompleted(Noting("done"));
    Advance(1);
    // A routine runs up to its first wait when it is started, hence frame 0. The waits of 0.1, 0.2
    // and 0.1 seconds end at frames 3, 9 and 12; the error there passes through Outer and still
    // completes the routine.
    EXPECT_EQ(trace, "inner@0 back@3 inner@9 done@12 ");
    EXPECT_THAT(TakeErrors(), ElementsAre("Routine: broken"));
}

TEST_F(Clocks, ARoutineEndsWithItsComponentAndReleasesItsLocals) {
    const struct {
        std::function<void(Behaviour*)> action;
        bool ends;
    } cases[] = {
        {[](Behaviour* runner) { runner->SetEnabled(false); }, false},
        {[](Behaviour* runner) { runner->GetGameObject()->SetActive(false); }, true},
        {[](Behaviour* runner) { runner->StopAllRoutines(); }, true},
        {[](Behaviour* runner) { DestroyImmediate(runner->GetGameObject()); }, true},
    };
    for (const auto& each : cases) {
        for (const bool fromInside : {false, true}) {
            Behaviour* runner = Spawn<Behaviour>();
            const auto count = std::make_shared<int>(0);
            const auto act = [action = each.action, runner] { action(runner); };
            runner->StartRoutine(fromInside ? Ticks(count, act) : Ticks(count));
            if (!fromInside) act();
            Step(3);
            // A surviving routine counts once at the start and once in each of three frames, 4 in
            // all. One ended from inside still runs on to its next wait and reaches 2; one ended
            // from outside stays at 1.
            EXPECT_EQ(*count, !each.ends ? 4 : fromInside ? 2 : 1);
            EXPECT_EQ(count.use_count(), each.ends ? 1 : 2);
        }
    }
}

class ConsoleThreads : public testing::EngineTest {};

TEST_F(ConsoleThreads, OtherThreadsAreHeardOnTheMainThreadAtTheNextFrame) {
    std::thread([] { Console::LogWarning("from afar"); }).join();
    // The listener logs while a message is being delivered. That "echo" is missing from the
    // expected lists, as passing it on would call the listener again without end.
    const ListenerId echo = Console::MessageReceived().Add([](std::string_view, LogType) { Console::Log("echo"); });
    Console::Log("here");
    // The thread has finished, but its message waits for the next frame.
    EXPECT_THAT(logged, ElementsAre("here"));
    Step();
    EXPECT_THAT(logged, ElementsAre("here", "from afar"));
    Console::MessageReceived().Remove(echo);
}

}  // namespace
}  // namespace zorva::engine
