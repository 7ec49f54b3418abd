/*
 * Checks clip playback and skinning through the pose that results. The fixture writes two clips
 * and a controller as resources, builds a model with an "Arm" child and a listener, and the tests
 * advance time and read the arm's x and the events heard. As "slide" moves 10 units in a second, x
 * shows the clip time directly. The last test uses no clips and bakes a skinned mesh from bones
 * placed by hand.
 */
#include <gmock/gmock.h>

#include "base/TypeBuilder.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/anim/clips/Animation.h"
#include "engine/anim/clips/Animator.h"
#include "engine/scene/Time.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/engine/support/Near.h"

namespace zorva::engine {
namespace {

using ::testing::ElementsAre;
using testing::Near;

class Listener final : public Behaviour {
public:
    static void Describe(TypeBuilder<Listener>& type) {
        // Clip events find this method by the name in their functionName, and their
        // stringParameter arrives as text.
        type.Base<Behaviour>().Method("Hear", [](Listener& self, std::string text) { self.heard.push_back(text); });
    }

    std::vector<std::string> heard;
};

/// The clips move the child "Arm" along x: "slide" from 0 to 10 in a second, while "rest" holds it at -4.
class ClipTest : public testing::EngineTest {
protected:
    ClipTest() {
        Register<Listener>("ClipListener");
        WriteResource("rest.anim", R"({"length": 1, "wrapMode": "Loop",
            "tracks": [{"path": "Arm", "times": [0], "positions": [[-4, 0, 0]]}]})");
        WriteResource("slide.anim", R"({"length": 1,
            "tracks": [{"path": "Arm", "times": [0, 1], "positions": [[0, 0, 0], [10, 0, 0]]}, {"path": "Missing"}],
            "events": [{"time": 0, "functionName": "Hear", "stringParameter": "start"},
                       {"time": 1, "functionName": "Hear", "stringParameter": "end"}]})");
        // The transition to "Slide" names no source state and needs both the trigger and mode 3.
        // The one back starts at the end of the clip and fades for half a second.
        WriteResource("Arm.controller", R"({
            "parameters": [{"name": "go", "kind": "Trigger"}, {"name": "mode", "kind": "Int"}, {"name": "pace", "value": 1}],
            "states": [{"name": "Rest", "clip": "./rest.anim"},
                       {"name": "Slide", "clip": "./slide.anim", "speedParameter": "pace"}],
            "transitions": [{"to": "Slide", "conditions": [{"parameter": "go"}, {"parameter": "mode", "mode": "Equals", "threshold": 3}]},
                            {"from": "Slide", "to": "Rest", "exitTime": 1, "duration": 0.5}]})");
    }

    template <class Player>
    Player* Make(const std::string& component) {
        // The listener sits on the same object as the player. Each call replaces model, so ArmX()
        // and Heard() refer to the newest one.
        model = InstantiateJson(R"({"children": [{"name": "Arm"}], "components": [{"type": "ClipListener"}, )" +
                                component + "]}");
        return model->GetComponent<Player>();
    }
    Animator* MakeAnimator() {
        return Make<Animator>(R"({"type": "Engine.Animator", "controller": "Resources/Arm.controller"})");
    }

    float ArmX() const { return model->GetTransform()->Find("Arm")->GetLocalPosition().x; }
    const std::vector<std::string>& Heard() const { return model->GetComponent<Listener>()->heard; }

    GameObject* model = nullptr;
};

TEST_F(ClipTest, TheWrapModeDecidesThePoseAndEventsPastTheEnd) {
    // At 1.3 seconds a one-second loop is at 0.3, so x is 3 and "start" is heard again. PingPong
    // is on its way back at 2 - 1.3 = 0.7, so x is 7. Once and ClampForever both hold 10 and
    // differ in whether they still count as playing.
    const struct {
        WrapMode mode;
        float x;
        bool isPlaying;
        std::vector<std::string> events;
    } cases[] = {{WrapMode::Once, 10, false, {"start", "end"}},
                 {WrapMode::ClampForever, 10, true, {"start", "end"}},
                 {WrapMode::Loop, 3, true, {"start", "end", "start"}},
                 {WrapMode::PingPong, 7, true, {"start", "end"}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.mode));
        auto* animation = Make<Animation>(R"({"type": "Engine.Animation", "clips": ["Resources/slide.anim"]})");
        animation->GetState("slide")->wrapMode = each.mode;
        Advance(1.3);
        EXPECT_NEAR(ArmX(), each.x, 1e-3);
        EXPECT_EQ(animation->IsPlaying(), each.isPlaying);
        EXPECT_EQ(Heard(), each.events);
    }
}

TEST_F(ClipTest, ATransitionWaitsForAllItsConditionsUsesUpItsTriggerAndFades) {
    Animator* animator = MakeAnimator();
    animator->SetTrigger("go");
    // The trigger is set but mode is still 0, so the state stays and the trigger remains pending.
    animator->Advance(0.25f);
    EXPECT_EQ(animator->GetCurrentClip()->GetName(), "rest");

    animator->SetInteger("mode", 3);
    animator->SetFloat("pace", 2);
    // The transition now happens within this call, and the new state gets its time: 0.25 s at pace
    // 2 is clip time 0.5, so x is 5.
    animator->Advance(0.25f);
    EXPECT_FLOAT_EQ(ArmX(), 5);
    EXPECT_FALSE(animator->GetBool("go"));

    // Brings the clip to its end, which fires "end" and reaches the exit time.
    animator->Advance(0.25f);
    EXPECT_THAT(Heard(), ElementsAre("start", "end"));
    animator->Advance(0.25f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Rest");
    EXPECT_FLOAT_EQ(ArmX(), 3);  // Halfway from 10 to -4.
}

TEST_F(ClipTest, AnAnimatorFollowsItsClockFreezesWhenDisabledAndStartsOverWithItsObject) {
    Animator* animator = MakeAnimator();
    animator->Play("Slide");
    Time::SetTimeScale(0);
    Step(3);
    EXPECT_EQ(ArmX(), 0);
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    Step(3);
    animator->SetEnabled(false);
    Step(3);
    animator->SetEnabled(true);
    Step(3);
    // Only the second and the last Step(3) move the arm, 0.2 seconds together; time scale 0 and
    // the disabled component stop the others.
    EXPECT_NEAR(ArmX(), 2, 1e-3);

    model->SetActive(false);
    model->SetActive(true);
    EXPECT_EQ(animator->GetCurrentStateName(), "Rest");
}

TEST_F(ClipTest, AControllerThatNamesAnUnknownStateIsRefused) {
    // Replaces the fixture's controller before an animator loads it.
    WriteResource("Arm.controller", R"({"states": [{"name": "Rest"}], "transitions": [{"to": "Sleep"}]})");
    EXPECT_ANY_THROW(Require(Require(MakeAnimator()).GetController()));
    TakeErrors();
}

TEST_F(ClipTest, SkinningBlendsBonesInTheRenderersOwnSpace) {
    auto* renderer = Spawn<SkinnedMeshRenderer>();
    Transform* root = renderer->GetTransform();
    Transform* elbow = GameObject::Create("Elbow", root)->GetTransform();
    root->SetPositionAndRotation({7, 8, 9}, Quaternion::Euler(0, 40, 0));
    elbow->SetLocalPosition({1, 0, 0});
    elbow->SetLocalEulerAngles({0, 0, 90});

    Mesh rest;
    rest.SetPositions(std::vector<Vector3>(3, {3, 0, 0}));
    // Channel 2 holds bone indices and channel 3 their weights. The first vertex follows the elbow
    // alone, the second is shared half and half with the root, and the third has no weights.
    rest.SetUVs(2, std::vector<Vector4>(3, {1, 0, 0, 0}));
    rest.SetUVs(3, std::vector<Vector4>{{1, 0, 0, 0}, {0.5f, 0.5f, 0, 0}, {}});
    renderer->sharedMesh = &rest;
    renderer->bones = {root, elbow};
    renderer->bindposes = {Matrix4x4::Identity, Matrix4x4::Translate({-1, 0, 0})};

    Mesh baked;
    renderer->BakeMesh(baked);
    // The elbow's bind pose moves (3,0,0) to (2,0,0), the quarter turn makes it (0,2,0), and the
    // elbow's offset gives (1,2,0). The average with the unmoved (3,0,0) is (2,1,0). The root's
    // own position and rotation must cancel out.
    EXPECT_TRUE(Near(baked.GetVertices()[0].position, {1, 2, 0}));
    EXPECT_TRUE(Near(baked.GetVertices()[1].position, {2, 1, 0}));
    EXPECT_TRUE(Near(baked.GetVertices()[2].position, {3, 0, 0}));

    // Index 1 now points past the last bone, which has to be an error.
    renderer->bones.pop_back();
    EXPECT_THROW(renderer->BakeMesh(baked), IndexError);
}

}  // namespace
}  // namespace zorva::engine
