/*
 * Tests skeletons that are set up on a worker thread, in a scene form and a UI form. SpawnArm
 * makes a component from JSON, InitializeAsync starts its build, and Await steps frames until that
 * is done and collects the result. From then on stepping drives the animation, and its completions
 * reach Lua during a step.
 */
#include <thread>

#include "engine/render/Camera.h"
#include "runtime/MainThread.h"
#include "tests/engine/support/Near.h"
#include "tests/engine/support/OffscreenScreen.h"
#include "tests/engine/support/UITest.h"
#include "tests/scripting/support/ScriptTest.h"
#include "world/WorldTypes.h"
#include "world/animation/SkeletonAnimationExt.h"
#include "world/animation/SkeletonGraphicExt.h"

namespace zorva {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::LooksLike;
using testing::Near;

/// A red square of 20 pixels at the tip of an arm of 100, which "wave" turns upright in a second.
constexpr std::string_view Arm = R"({
    "bones": {"arm": {}, "tip": {"parent": "arm", "position": [100, 0]}},
    "slots": {"hand": {"bone": "tip", "attachment": "fist", "color": [1, 0, 0, 1]}},
    "skins": {"default": {"hand": {"fist": {"size": [20, 20], "uv": [0, 0, 1, 1]}}},
              "big": {"hand": {"fist": {"size": [80, 80], "uv": [0, 0, 1, 1]}}}},
    "animations": {"wave": {"bones": {"arm": {"rotation": [[0, 0], [1, 90]]}}},
                   "open": {"slots": {"hand": {"attachment": [[0, "fist"], [0.1, ""]]}}}}})";

class SkeletonThreadTest : public testing::ScriptTest, public testing::UITest {
protected:
    SkeletonThreadTest() {
        RegisterWorldTypes();
        MainThread::Initialize();
    }
    void TearDown() override { ScriptTest::TearDown(); }

    static SkeletonDataAsset* NewData(std::string_view json = Arm) {
        auto* data = NewAsset<SkeletonDataAsset>();
        data->skeletonJSON = NewAsset<TextAsset>(ByteArray(json.begin(), json.end()));
        data->atlasMaterial = Material::BuiltIn("Unlit/Transparent");
        return data;
    }

    static SkeletonAnimationExt* SpawnArm(std::string_view json = Arm) {
        auto* arm = Spawn<SkeletonAnimationExt>();
        arm->skeletonDataAsset = NewData(json);
        arm->SetAnimationName("wave");
        return arm;
    }

    // GetResult is asked only once IsDone is true; a timeout gives false without it. A failed
    // build can throw from here, as the unknown skin "gold" does.
    static bool Await(const std::shared_ptr<SkeletonSetUp>& setUp) {
        return StepUntil([&] { return setUp->IsDone(); }) && setUp->GetResult();
    }
};

TEST_F(SkeletonThreadTest, ItIsBuiltOnAWorkerAndThenTellsLuaOfEachCompletion) {
    SkeletonAnimationExt* arm = SpawnArm();
    arm->loop = true;
    SetGlobal("arm", arm);
    RunLua(
        "function Done(self, entry) note(self.name, entry.animationName) end  arm:AddCompleteFun({name = 'early'}, "
        "Done)");
    const auto setUp = arm->InitializeAsync(false);
    EXPECT_FALSE(arm->IsValid());
    ASSERT_TRUE(Await(setUp));
    // Passes the end of the first lap at one second. The callback was added before the skeleton
    // existed, and it is not heard.
    Advance(1.1);
    EXPECT_THAT(TakeNotes(), ElementsAre());

    RunLua("arm:AddCompleteFun({name = 'me'}, Done)");
    // From 1.1 to 3.1 seconds the loop completes at 2 and at 3, hence two notes.
    Advance(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("me wave", "me wave"));
    // The completion at 4 seconds is raised on another thread, so it waits for the next Step
    // before it enters Lua.
    std::thread([&] { arm->GetAnimationState()->Update(1); }).join();
    EXPECT_THAT(TakeNotes(), ElementsAre());
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("me wave"));
    RunLua("arm:RemoveCompleteFun()");
    Advance(1);
    EXPECT_THAT(TakeNotes(), ElementsAre());

    const auto first = arm->GetSkeleton();
    // With `false` an existing skeleton is kept and the set-up is done at once; `true` builds a
    // new one.
    EXPECT_TRUE(arm->InitializeAsync(false)->IsDone());
    EXPECT_EQ(arm->GetSkeleton(), first);
    ASSERT_TRUE(Await(arm->InitializeAsync(true)));
    EXPECT_NE(arm->GetSkeleton(), first);
    EXPECT_EQ(arm->GetAnimationName(), "wave");
}

TEST_F(SkeletonThreadTest, ASetUpOutlivesItsComponentAndReportsWhatWentWrong) {
    SkeletonAnimationExt* doomed = SpawnArm();
    const auto orphan = doomed->InitializeAsync(false);
    // Once started, the set-up has to finish without its data asset and its component.
    DestroyImmediate(doomed->skeletonDataAsset.get());
    DestroyImmediate(doomed->GetGameObject());
    EXPECT_TRUE(Await(orphan));

    // The slot names a bone that this JSON lacks. Await still succeeds; the failure shows as an
    // invalid skeleton and a logged error.
    SkeletonAnimationExt* unreadable = SpawnArm(R"({"slots": {"hand": {"bone": "tip"}}})");
    EXPECT_TRUE(Await(unreadable->InitializeAsync(false)));
    EXPECT_FALSE(unreadable->IsValid());
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"tip\" is not defined")));

    SkeletonAnimationExt* naked = SpawnArm();
    naked->initialSkinName = "gold";
    EXPECT_THROW(Await(naked->InitializeAsync(false)), ArgumentError);
    SpawnArm()->InitializeAsync(false);  // The engine ends with this one under way.
}

TEST_F(SkeletonThreadTest, AFollowerRidesItsBoneThroughAMirrorAFadeAndAQueue) {
    SkeletonAnimationExt* arm = SpawnArm();
    arm->initialFlipX = true;
    EXPECT_FALSE(arm->FindAnimation("dance"));
    EXPECT_TRUE(arm->FindAnimation("open"));
    auto* follower = Spawn<BoneFollower>();
    follower->skeletonRenderer = arm;
    follower->boneName = "tip";
    // Ten steps are a third of a second, so the arm stands at 30 degrees: cosine 0.866, mirrored
    // to the left, and sine 0.5.
    Step(10);
    EXPECT_TRUE(Near(follower->GetTransform()->GetPosition(), {-0.866f, 0.5f, 0}, 1e-3f));

    // The queued clip starts at step 30, the first past 0.99 seconds. It has no keys for the arm,
    // so the one-second fade takes the 90 degrees back towards 0; 15 steps later it is halfway, at
    // 45 degrees.
    arm->GetAnimationState()->AddAnimation(0, "open", false, 0.99f)->mixDuration = 1;
    Step(20 + 15);
    EXPECT_EQ(arm->GetAnimationName(), "open");
    EXPECT_TRUE(Near(follower->GetTransform()->GetPosition(), {-0.7071f, 0.7071f, 0}, 1e-3f));
}

TEST_F(SkeletonThreadTest, BothFormsDrawTheirSkinsAndAttachments) {
    const testing::OffscreenScreen screen(400, 400);
    auto* camera = Spawn<Camera>();
    camera->orthographic = true;
    // Four units fill 400 pixels, so a unit is 100 pixels. The mirrored tip lies one unit left of
    // the middle, at x 100; the graphic's tip lies 100 pixels right of its centre, at x 300.
    camera->orthographicSize = 2;
    camera->GetTransform()->SetPosition({0, 0, -5});
    SkeletonAnimationExt* arm = SpawnArm();
    arm->initialFlipX = true;
    arm->timeScale = 0;
    auto* graphic = Add<SkeletonGraphicExt>("Arm", {190, 90, 20, 20});
    graphic->skeletonDataAsset = NewData();
    graphic->initialSkinName = "big";
    ASSERT_TRUE(Await(arm->InitializeAsync(false)) && Await(graphic->InitializeAsync()));
    Step();
    EXPECT_EQ(screen.Count({80, 180, 40, 40}, LooksLike(Color::Red)), 20 * 20);
    EXPECT_EQ(screen.Count({250, 50, 100, 100}, LooksLike(Color::Red)), 80 * 80);

    graphic->SetAnimationName("open");
    // Five steps make 0.17 seconds, past the key at 0.1 that takes the attachment away.
    Step(5);
    EXPECT_EQ(screen.Count({250, 50, 100, 100}, LooksLike(Color::Red)), 0);
}

}  // namespace
}  // namespace zorva
