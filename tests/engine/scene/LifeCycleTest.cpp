/*
 * Pins down the order in which objects, components, scenes, timers and routines get their hooks,
 * and what happens when a hook interferes with that order. Probes write each hook to a shared
 * trace, a test may attach an action to one entry, and Trace returns and empties what has
 * gathered. A Trace call whose result is ignored therefore discards the setup's entries. Some
 * hooks run inside the call that causes them, others wait for the next Step, so the place of each
 * check matters.
 */
#include <gmock/gmock.h>

#include "base/Value.h"
#include "engine/scene/HookScheduler.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Timers.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/AllocationCounter.h"

namespace zorva::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class LifeCycle : public ProbeTest {};

// A has one ordinary child, one whose component is disabled and one that is inactive. The disabled
// component still gets Awake; the inactive object gets no hook at all.
constexpr std::string_view Family = R"({"name": "A", "components": [{"type": "Test.Probe"}], "children": [
    {"name": "B", "components": [{"type": "Test.Probe"}]},
    {"name": "Off", "components": [{"type": "Test.Probe", "enabled": false}]},
    {"name": "Hidden", "active": false, "components": [{"type": "Test.Probe"}]}]})";

TEST_F(LifeCycle, HooksComeInOrderFromInstantiationToDestruction) {
    const Handle<GameObject> a = InstantiateJson(Family);
    const Handle<Transform> b = a->GetTransform()->Find("B");
    EXPECT_EQ(Trace(), "A.Awake A.Enable B.Awake B.Enable Off.Awake");
    Step();
    EXPECT_EQ(Trace(), "A.Start B.Start A.Update B.Update");

    a->SetActive(false);
    Step();
    EXPECT_EQ(Trace(), "A.Disable B.Disable");
    b->SetParent(nullptr);
    // B is active itself and was held back only by its parent, so leaving the parent enables it.
    // On the way back it is disabled first and hears nothing of the move.
    EXPECT_EQ(Trace(), "B.Enable B.Moved");
    b->SetParent(a->GetTransform());
    EXPECT_EQ(Trace(), "B.Disable");
    a->SetActive(true);
    // Only Enable comes again; Awake and Start are not repeated.
    EXPECT_EQ(Trace(), "A.Enable B.Enable");

    Destroy(a.get());
    EXPECT_TRUE(a) << "destruction is deferred";
    // Runs while B is being destroyed, after the hooks of A, and finds the handle to A still
    // valid.
    Probe::actions["B.Destroy"] = [&] { EXPECT_TRUE(a) << "the hooks can still reach the whole tree"; };
    Step();
    // The destruction comes before this frame's Update. Off now precedes B, because B was attached
    // again as the last child. Hidden was never awakened and so has no Destroy.
    EXPECT_EQ(Trace(), "A.Disable B.Disable A.Destroy Off.Destroy B.Destroy");
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

class EveryPass : public Probe {
public:
    Routine Waits() {
        co_await Wait::NextFrame();
        Note("Routine");
        co_await Wait::EndOfFrame();
        Note("EndOfFrame");
    }
    using Probe::Note;

private:
    void FixedUpdate() override { Note("Fixed"); }
    void LateUpdate() override { Note("Late"); }
    void OnRenderObject() override { Note("Render"); }
    void OnGUI() override { Note("GUI"); }
};

TEST_F(LifeCycle, AFrameRunsItsPartsInOrder) {
    EveryPass* probe = Spawn<EveryPass>("P");
    Engine& engine = Engine::Current();
    engine.At(FramePhase::Input).Add([&] { probe->Note("Input"); });
    engine.At(FramePhase::Events).Add([&] { probe->Note("Events"); });
    engine.At(FramePhase::Canvas).Add([&] { probe->Note("Canvas"); });
    // The render and GUI passes are started from the Render phase, which gives OnRenderObject and
    // OnGUI their place between Canvas and the end of the frame.
    engine.At(FramePhase::Render).Add([&] { engine.RunRenderPass(), engine.RunGuiPass(); });
    timers::After(0, [&] { probe->Note("Timer"); });
    probe->StartRoutine(probe->Waits());
    // New is created during Update: it gets Awake and Enable on the spot and Start before
    // LateUpdate, but no Update in this frame.
    Probe::actions["P.Update"] = [] { Add("New"); };
    Trace();

    // This length of frame makes room for two fixed steps.
    engine.Step(0.045);
    EXPECT_EQ(Trace(),
              "P.Input P.Start P.Fixed P.Fixed P.Events P.Update New.Awake New.Enable P.Timer P.Routine New.Start "
              "P.Late P.Canvas P.Render P.GUI P.EndOfFrame");

    engine.SetPaused(true);
    // Pausing twice notes Pause once.
    engine.SetPaused(true);
    engine.SetPaused(false);
    engine.NotifyQuit();
    StopEngine();
    EXPECT_EQ(Trace(),
              "P.Pause New.Pause P.Resume New.Resume P.Quit New.Quit P.Disable P.Destroy New.Disable New.Destroy");
}

TEST_F(LifeCycle, AHookThatThrowsOrDestroysLeavesTheFrameIntact) {
    const Handle<GameObject> a = Add("A"), b = Add("B"), c = Add("C"), d = Add("D");
    const Handle<Probe> probeOfB = b->GetComponent<Probe>();
    Step();
    // An action is used up when it runs, so the error comes in the first of the two frames only.
    // It ends the hook of A, not the frame: B and D still get their Update.
    Probe::actions["A.Update"] = [] { throw StateError("broken"); };
    Probe::actions["B.Update"] = [&] {
        GameObject* self = b.get();
        // Both handles are empty at once, and the component's handle with them. C had its Update
        // still ahead in this frame and does not get it.
        DestroyImmediate(self);
        DestroyImmediate(c.get());
        EXPECT_FALSE(b || c || probeOfB);
        EXPECT_EQ(self->GetName(), "B") << "the memory lasts until the end of the frame";
    };
    Trace();

    Step(2);
    EXPECT_EQ(Trace(), "A.Update B.Update B.Disable B.Destroy C.Disable C.Destroy D.Update A.Update D.Update");
    EXPECT_THAT(TakeErrors(), ElementsAre("Probe.Update of \"A\": broken"));
}

TEST_F(LifeCycle, HooksMayUndoWhatCausedThem) {
    Handle<GameObject> parent, child;
    const struct {
        const char* hook;
        std::function<void()> action;
        const char* expected;
    } cases[] = {
        {"P.Awake", [&] { parent->SetActive(false); }, "P.Awake P.Destroy"},
        {"P.Awake", [&] { DestroyImmediate(parent.get()); }, "P.Awake P.Destroy"},
        {"P.Enable", [&] { DestroyImmediate(child.get()); }, "P.Awake P.Enable P.Disable P.Destroy"},
        {"C.Enable", [&] { DestroyImmediate(child->GetComponent<Probe>()); },
         "P.Awake P.Enable C.Awake C.Enable C.Disable C.Destroy P.Disable P.Destroy"},
        {"P.Disable", [&] { parent->SetActive(true); },
         "P.Awake P.Enable C.Awake C.Enable P.Disable C.Disable P.Destroy C.Destroy"},
        {"P.Destroy", [&] { child->GetTransform()->SetParent(nullptr); },
         "P.Awake P.Enable C.Awake C.Enable P.Disable C.Disable P.Destroy C.Enable C.Moved"},
    };
    for (const auto& each : cases) {
        // The parent is inactive while it is put together, so all hooks are held back until
        // SetActive(true), by which time the action is in place.
        parent = GameObject::Create("P");
        parent->SetActive(false);
        parent->AddComponent<Probe>();
        child = Add("C", parent.get());
        Probe::actions[each.hook] = each.action;
        Trace();
        parent->SetActive(true);
        // In the cases where a hook has already destroyed the parent, the handle is empty and this
        // gets null. An object that was awakened but not enabled gets Destroy without Disable, as
        // in the first case.
        DestroyImmediate(parent.get());
        EXPECT_EQ(Trace(), each.expected) << each.hook;
        // In the last case P.Destroy has moved the child out, so it was enabled again and outlived
        // its parent. It has to go before the next round.
        DestroyImmediate(child.get());
        Step();
    }
}

TEST_F(LifeCycle, AChildMayDestroyItsParentWhileBeingDestroyed) {
    const Handle<GameObject> parent = Add("P");
    const Handle<GameObject> child = Add("C", parent.get());
    const Handle<GameObject> rescued = GameObject::Create("Rescued", child->GetTransform());
    // The destruction of the child starts that of the parent, whose subtree includes the child.
    // Each hook must still come once, and C.Destroy ends the nested sequence.
    Probe::actions["C.Disable"] = [&] { DestroyImmediate(parent.get()); };
    // An object that leaves the tree during the last hook is spared and becomes a root.
    Probe::actions["C.Destroy"] = [&] { rescued->GetTransform()->SetParent(nullptr); };
    Trace();
    DestroyImmediate(child.get());
    Step();
    EXPECT_EQ(Trace(), "C.Disable P.Disable P.Destroy C.Destroy");
    EXPECT_FALSE(parent || child);
    EXPECT_EQ(GameObject::Find("/Rescued"), rescued.get());
}

TEST_F(LifeCycle, ScenesReplaceOrJoinEachOtherAtTheNextFrame) {
    WriteResource("One.scene", R"({"objects": [{"name": "One", "components": [{"type": "Test.Probe"}]}]})");
    WriteResource("Scenes/Two.scene", R"({"objects": [{"name": "Two", "components": [{"type": "Test.Probe"}]}]})");
    // The second object has an unknown key. The first one is valid, yet must not wake up, since
    // the scene fails as a whole.
    WriteResource("Bad.scene", R"({"objects": [{"components": [{"type": "Test.Probe"}]}, {"nmae": ""}]})");
    Add("Old");
    DontDestroyOnLoad(Add("Kept"));
    GameObject* doomed = Add("Doomed");
    DontDestroyOnLoad(doomed);
    Step();
    // Writes to the trace directly with a space in front, which fits because other entries come
    // before it.
    const ListenerId listener = SceneManager::SceneLoaded().Add(
        [](Scene* scene, LoadSceneMode) { Probe::trace += " loaded:" + scene->GetName(); });
    Trace();

    const auto load = SceneManager::LoadScene("One");
    Destroy(doomed);
    // A load is only requested here and carried out at the start of the next Step.
    EXPECT_FALSE(load->IsDone());
    Step();
    EXPECT_EQ(Trace(),
              "Doomed.Disable Doomed.Destroy Old.Disable Old.Destroy One.Awake One.Enable loaded:One One.Start "
              "Kept.Update One.Update");
    EXPECT_TRUE(load->IsDone());

    SceneManager::LoadScene("Two", LoadSceneMode::Additive);
    SceneManager::LoadScene("Bad");
    SceneManager::LoadScene("Missing");
    // All three requests are handled in one frame. The two that fail are reported and leave One
    // and Two in place.
    Step();
    EXPECT_EQ(Trace(), "Two.Awake Two.Enable loaded:Two Two.Start Kept.Update One.Update Two.Update");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Resources/Bad.scene: \"Bad\": unknown key \"nmae\""), HasSubstr("\"Missing\"")));
    // New objects go to One, not to the scene that was added later.
    EXPECT_EQ(GameObject::Create()->GetScene()->GetName(), "One");

    const Handle<Scene> two = SceneManager::GetSceneByName("Two");
    SceneManager::UnloadScene("Two");
    Step();
    EXPECT_EQ(Trace(), "Two.Disable Two.Destroy Kept.Update One.Update");
    EXPECT_FALSE(two);

    const auto dropped = SceneManager::LoadScene("Missing");
    // Drops the request for the missing scene, which then neither completes nor reports an error.
    // Requests made afterwards work as usual.
    SceneManager::CancelRequests();
    SceneManager::LoadScene("Two", LoadSceneMode::Additive);
    Step();
    EXPECT_EQ(Trace(), "Two.Awake Two.Enable loaded:Two Two.Start Kept.Update One.Update Two.Update");
    EXPECT_FALSE(dropped->IsDone());
    EXPECT_THAT(TakeErrors(), ::testing::IsEmpty());
    SceneManager::SceneLoaded().Remove(listener);
}

TEST_F(LifeCycle, MessagesReachDescribedMethodsOnActiveObjects) {
    GameObject* a = InstantiateJson(Family);
    Trace();
    // Messages go by active objects, not enabled components: Off hears it, Hidden does not.
    EXPECT_TRUE(a->SendMessage("Hear", "hello", SceneObject::Scope::Children));
    // Upwards the order is B, then its parent. Ping takes no argument, so the 5 is left out.
    EXPECT_TRUE(a->GetTransform()->Find("B")->SendMessage("Ping", 5, SceneObject::Scope::Parents));
    EXPECT_FALSE(a->SendMessage("Unknown"));
    EXPECT_EQ(Trace(), "A.hello B.hello Off.hello B.Ping A.Ping");
}

TEST_F(LifeCycle, OnlyComponentsWithAHookAreVisitedAndAnIdleFrameAllocatesNothing) {
    struct Counter : Behaviour {
        void LateUpdate() override { ++calls; }
        int calls = 0;
    };
    Counter* counter = Spawn<Counter>();
    Spawn<Behaviour>();
    Step();
    for (int i = 0; i < 100; ++i) Spawn<Behaviour>();
    timers::Repeat(0, 0, [] {});
    HookScheduler& scheduler = Engine::Get<HookScheduler>();
    // Takes up the newly spawned components without running a frame, so that the lists can be
    // counted. Of more than a hundred components, only the counter overrides a per-frame hook.
    scheduler.RunStarts();
    EXPECT_EQ(scheduler.CountListed(FrameHook::Update), 0u);
    EXPECT_EQ(scheduler.CountListed(FrameHook::LateUpdate), 1u);
    Step();

    const testing::AllocationCounter allocations;
    Step(10);
    EXPECT_EQ(allocations.Count(), 0u);
    // One frame before the spawning, one after it and ten under the allocation count.
    EXPECT_EQ(counter->calls, 12);
}

}  // namespace
}  // namespace zorva::engine
