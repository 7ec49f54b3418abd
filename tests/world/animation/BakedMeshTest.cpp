/*
 * Tests animation that is worked out on an update thread and shown as shared baked meshes. Each
 * frame Driver runs the common pass, queues its own step last and blocks until that step has run,
 * so a test does not race ahead of the thread. Tests compare mesh pointers and names to see which
 * frame shows, and collected texts to see which events came.
 */
#include <semaphore>

#include "base/Numbers.h"
#include "engine/anim/clips/Animator.h"
#include "engine/scene/Time.h"
#include "tests/world/animation/AntTest.h"
#include "world/animation/DynamicBakeMesh.h"

namespace zorva {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using testing::Near;

/// Runs the root's pass and, being the last to queue, knows when the update thread has done that frame's work.
class Driver final : public ThreadMonoBehavior {
    void Awake() override {
        SetUpdateFun([this](float, float) { done.release(); });
    }
    // Empty, so a call through the virtual method queues nothing for this object. Update calls the
    // base version by name instead, after StaticUpdate, which puts the release behind the other
    // steps.
    void CustomUpdate() override {}
    void Update() override {
        StaticUpdate();
        ThreadMonoBehavior::CustomUpdate();
        done.acquire();
    }

    std::binary_semaphore done{0};
};

class BakedMeshThreadTest : public testing::AntTest {
protected:
    DynamicBakeMesh* SpawnBaked(float heading = 0) { return SpawnAnt<DynamicBakeMesh>("Baked", {}, heading); }

    static Mesh* MeshOf(const DynamicBakeMesh* ant) {
        return ant->GetMeshRenderer()->GetComponent<MeshFilter>()->GetSharedMesh();
    }

    /// A model whose clip "stand" has three frames of a second each.
    DynamicBakeMesh* SpawnBlock(const std::string& wrapMode, const std::string& events,
                                const std::string& frameTime = "1") {
        // At one second a frame, the 3.5 seconds give the whole frames 0, 1 and 2.
        WriteResource("stand.anim", R"({"length": 3.5, "wrapMode": ")" + wrapMode + R"("})");
        auto* block =
            InstantiateJson(R"({"components": [{"type": "Engine.Animation", "clips": ["Resources/stand.anim"]},
            {"type": "DynamicBakeMesh", "bakeOneFrameTime": )" +
                            frameTime + R"(,
             "_animationEvent": {"_keys": ["@stand"], "_values": [)" +
                            events + R"(]}}],
            "children": [{"components": [{"type": "Engine.SkinnedMeshRenderer", "sharedMesh": "builtin:Cube"}]}]})")
                ->GetComponent<DynamicBakeMesh>();
        block->onAnimEvent.AddCallback([this](DynamicBakeMesh*, std::string text) { heard.push_back(text); });
        return block;
    }

    Driver* driver = Spawn<Driver>();
    std::vector<std::string> heard;
};

TEST_F(BakedMeshThreadTest, TwoHundredShareOneBakeMoveTheirNodesAndHearTheirEventsInOrder) {
    std::vector<DynamicBakeMesh*> ants;
    // Sized once and not resized, since each callback keeps a reference to its own element.
    std::vector<std::string> events(200);
    for (std::string& own : events) {
        ants.push_back(SpawnBaked(70));
        ants.back()->onAnimEvent.AddCallback([&own](DynamicBakeMesh*, std::string text) { own += text; });
        ants.back()->ChangeMotion("attack", true);
    }
    Step(12);
    Time::SetTimeScale(0);
    Step();  // A frame shows this step's result or the one before, as the threads happen to meet.
    EXPECT_FALSE(ants[0]->GetTransform()->Find("Hips"));
    EXPECT_EQ(MeshOf(ants[0]), MeshOf(ants[199]));

    auto* reference = SpawnAnt<Animator>("Animator");
    reference->Play("attack");
    // The name ends in the frame index: "BakedFrame12" without its first ten letters gives 12.
    // Twelve steps of 1/30 second make 0.4 seconds, and 0.4 / 0.033 is 12.1.
    const int frame = ParseInt32(MeshOf(ants[0])->GetName().substr(std::size("BakedFrame") - 1));
    EXPECT_EQ(frame, 12);
    reference->Advance(static_cast<float>(frame) * 0.033f);
    const Transform* hand = reference->GetTransform()->Find("Hips/Chest/ArmR/Hand");
    // The reference stands unturned at the origin, so its world pose equals model space. The ants
    // are turned by 70 degrees, so it is the holder's local pose that has to match.
    const Transform* holder = ants[199]->GetTransform()->Find("Holder");
    EXPECT_TRUE(Near(holder->GetLocalPosition(), hand->GetPosition(), 1e-3f));
    EXPECT_TRUE(Near(holder->GetLocalRotation() * Vector3::Forward, hand->GetForward(), 1e-3f));

    Time::SetTimeScale(1);
    Advance(1.5);
    EXPECT_THAT(events, ::testing::Each("21"));
    EXPECT_EQ(MeshOf(ants[0])->GetName(), "BakedFrame21");
}

TEST_F(BakedMeshThreadTest, InstancesSurviveDestructionAndClearingWhileStepsAreQueued) {
    // Without the driver nothing waits for the thread, so steps may still be queued when objects
    // and the cache go.
    DestroyImmediate(driver);
    std::vector<Handle<DynamicBakeMesh>> ants;
    for (int count = 0; count < 200; ++count) ants.emplace_back(SpawnBaked());
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        ThreadMonoBehavior::StaticUpdate();
        DestroyImmediate(ants[frame]->GetGameObject());
        if (frame == 10 || frame == 39) DynamicBakeMesh::ClearBakeMeshCache();
        if (frame == 20) SpawnBaked();
    }
    Spawn<Driver>();
    Step(2);
    // This ant was not destroyed, but the clearing at frame 39 took its mesh. The next spawn bakes
    // anew, and the old ant shows a mesh again too.
    EXPECT_EQ(MeshOf(ants.back().get()), nullptr);
    SpawnBaked();
    Step(2);
    EXPECT_NE(MeshOf(ants.back().get()), nullptr);
}

TEST_F(BakedMeshThreadTest, ANewClipShowsAtTheSameFrameIndexAndAnUnknownOneKeepsTheLastFrame) {
    DynamicBakeMesh* ant = SpawnBaked();
    const Mesh* standing = MeshOf(ant);
    Time::SetTimeScale(0);
    ant->ChangeMotion("run", true);
    Step(2);
    const Mesh* running = MeshOf(ant);
    EXPECT_NE(running, standing);
    EXPECT_EQ(running->GetName(), "BakedFrame0");

    // The time scale is still 0; unless the ant ignores it, a held frame would prove nothing.
    ant->SetIgnoreTimeScale(true);
    ant->ChangeMotion("dance", true);
    Step(3);
    EXPECT_EQ(MeshOf(ant), running);
    ant->SetMotionSpeed("run", -1);
    ant->ChangeMotion("run", true);
    Step(3);
    EXPECT_EQ(MeshOf(ant), running);
    ant->SetMotionSpeed("run", 3);
    Step(3);
    EXPECT_NE(MeshOf(ant), running);
}

TEST_F(BakedMeshThreadTest, EventsComeOneAFrameAndThoseOfTheEndComeOnceWhileTheLastFrameHolds) {
    // The baked frames are 0 to 2. After about 2.8 seconds the key -1 has fired, but 3 has not;
    // four more seconds bring "end" just once.
    SpawnBlock("Once", R"({"_keys": [0, -1, 3], "_values": ["a", "b", "end"]})");
    Step();
    EXPECT_THAT(heard, ElementsAre("a"));
    Advance(2.8);
    EXPECT_THAT(heard, ElementsAre("a", "b"));
    Advance(4);
    EXPECT_THAT(heard, ElementsAre("a", "b", "end"));
}

TEST_F(BakedMeshThreadTest, ALoopRearmsItsEventsAlsoWhenAWrapLandsOnTheSameFrame) {
    DynamicBakeMesh* block = SpawnBlock("Loop", R"({"_keys": [0, 2], "_values": ["a", "b"]})");
    // One step at 91 times the speed covers 91 / 30, about 3.03 seconds: past three one-second
    // frames and back to index 0, where it began. The 1.5 seconds after it reach index 1, short of
    // a second "b".
    block->SetMovieSpeedPercent(91);
    Step();
    block->SetMovieSpeedPercent(1);
    Advance(1.5);
    EXPECT_THAT(heard, ElementsAre("a", "b", "a"));
}

TEST_F(BakedMeshThreadTest, AFrameTimeOfZeroIsAnErrorAndNoEndlessBake) {
    EXPECT_EQ(SpawnBlock("Loop", "{}", "0")->GetMeshRenderer(), nullptr);
    Step(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(::testing::HasSubstr("bakeOneFrameTime")));
}

}  // namespace
}  // namespace zorva
