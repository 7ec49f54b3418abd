/*
 * Moves one shared Transform by tweens, stepping the engine a quarter of a second at a time and
 * comparing its x after each frame. Callbacks append words to a shared string, so one comparison
 * shows both which of them ran and in what order. Some tests use Goto instead, which sets the
 * state for a given time without a frame.
 */
#include <gmock/gmock.h>

#include "engine/anim/tween/Sequence.h"
#include "engine/anim/tween/TweenAnimation.h"
#include "engine/anim/tween/Tweens.h"
#include "engine/scene/Time.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/engine/support/Near.h"

namespace zorva::engine {
namespace {

using testing::Near;

class TweenTest : public testing::EngineTest {
protected:
    /// An even move along x.
    TweenPtr Slide(float end, float duration) {
        TweenPtr tween = Tweens::MoveAxis(mover, 0, end, duration);
        // With a linear ease equal frames give equal steps, which the expected places rely on; the
        // default ease is curved.
        tween->ease = Ease::Linear;
        return tween;
    }

    Callback Noting(std::string word) {
        return [this, word] { notes += word + " "; };
    }

    /// Runs that many frames of a quarter of a second, and gives x after each.
    std::vector<float> Quarters(int count) {
        std::vector<float> places;
        for (int i = 0; i < count; ++i) {
            Engine::Current().Step(0.25);
            places.push_back(mover.GetPosition().x);
        }
        return places;
    }

    static auto Are(std::vector<float> places) { return ::testing::Pointwise(::testing::FloatNear(1e-4f), places); }

    Transform& mover = *GameObject::Create()->GetTransform();
    std::string notes;
};

TEST(EaseTest, EasesHaveTheirValues) {
    // Values may leave the range 0 to 1: InBack dips below it and OutElastic overshoots.
    // InOutCubic at 0.75 is 1 - (2 - 1.5)^3 / 2 = 0.9375.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InSine, 0.5f, 0.292893f},    {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InQuart, 0.5f, 0.0625f},     {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InExpo, 0.9f, 0.5f},         {Ease::OutCirc, 0.4f, 0.8f},        {Ease::OutElastic, 0.15f, 1.353553f},
        {Ease::InBack, 0.5f, -0.087698f},   {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutBounce, 1, 1},
    };
    for (const auto& [ease, progress, expected] : cases) {
        EXPECT_NEAR(EvaluateEase(ease, progress), expected, 1e-5) << static_cast<int>(ease);
    }
}

TEST_F(TweenTest, LoopsRestartReturnOrGoOn) {
    // The delay fills the first frame and isn't repeated. The first loop ends at the third frame:
    // Restart is already back at 0, while Yoyo and Incremental stand at 4 and go on to 0 and 8.
    // The sixth frame shows that the end is held.
    const std::pair<LoopType, std::vector<float>> cases[] = {
        {LoopType::Restart, {0, 2, 0, 2, 4, 4}},
        {LoopType::Yoyo, {0, 2, 4, 2, 0, 0}},
        {LoopType::Incremental, {0, 2, 4, 6, 8, 8}},
    };
    for (const auto& [type, places] : cases) {
        mover.SetPosition({});
        const TweenPtr tween = Slide(4, 0.5f);
        tween->delay = 0.25f;
        tween->loops = 2;
        tween->loopType = type;
        EXPECT_THAT(Quarters(6), Are(places));
        EXPECT_FALSE(tween->IsActive());
    }
}

TEST_F(TweenTest, CallbacksRunInOrderAndMayRestartTheTween) {
    const TweenPtr tween = Slide(4, 0.5f);
    tween->onStart = Noting("start");
    tween->onPlay = Noting("play");
    tween->onPause = Noting("pause");
    tween->onStepComplete = Noting("step");
    tween->onKill = Noting("kill");
    // The first completion restarts the tween, so no kill is noted then; onPlay is called again,
    // but onStart isn't. The callback is swapped so that the second completion can end the tween.
    tween->onComplete = [&] {
        tween->onComplete = Noting("complete");
        tween->Restart();
    };
    Quarters(1);
    tween->Pause();
    EXPECT_THAT(Quarters(1), Are({2}));
    tween->Play();
    EXPECT_THAT(Quarters(3), Are({0, 2, 4}));
    EXPECT_EQ(notes, "start play pause play step play step complete kill ");
}

TEST_F(TweenTest, ATweenEndsByAKillOrWithItsObject) {
    const TweenPtr completed = Slide(4, 1);
    completed->onComplete = Noting("complete");
    completed->id = "gate";
    // Passing true completes the tween first: x jumps to 4 without a frame, and onComplete runs.
    EXPECT_EQ(Tweens::Kill("gate", true), 1);
    EXPECT_EQ(mover.GetPosition().x, 4);

    const TweenPtr orphan = Slide(0, 1);
    // The update destroys the target, so the tween ends with onKill but without onComplete, and
    // the later Restart notes nothing more. From then on mover must not be used.
    orphan->onUpdate = [&] { DestroyImmediate(mover.GetGameObject()); };
    orphan->onComplete = Noting("never");
    orphan->onKill = Noting("kill");
    EXPECT_TRUE(Tweens::IsTweening(&mover));
    Step(2);
    orphan->Restart();
    EXPECT_EQ(notes, "complete kill ");
}

TEST_F(TweenTest, OnlyAnIndependentTweenMovesWhileTimeStands) {
    Time::SetTimeScale(0);
    Slide(4, 1);
    // Frames still pass at time scale 0, but only this call counts them, and it fires in the
    // second quarter.
    Tweens::DelayedCall(0.5f, Noting("called"))->isIndependentUpdate = true;
    EXPECT_THAT(Quarters(2), Are({0, 0}));
    EXPECT_EQ(notes, "called ");
}

TEST_F(TweenTest, ARotationTakesTheShortWayUnlessItIsRelative) {
    // The short way to 340 is a turn of -20. The default ease has done 0.75 of the way at half
    // time, so -15, which is 345. The relative spin then adds 0.75 * 360 = 270, giving 615, which
    // is 255.
    Tweens::Rotate(mover, {0, 340, 0}, 1)->Goto(0.5f);
    EXPECT_NEAR(mover.GetEulerAngles().y, 345, 0.01);
    const TweenPtr spin = Tweens::Rotate(mover, {0, 360, 0}, 1);
    spin->isRelative = true;
    spin->Goto(0.5f);
    EXPECT_NEAR(mover.GetEulerAngles().y, 255, 0.01);
}

TEST_F(TweenTest, APathIsFollowedAtAnEvenSpeed) {
    // The path is 1 + 3 = 4 units long. At 2 units a second, one second covers 1 unit along z and
    // 1 along x. Progress goes by length; by waypoints, halfway would be (0, 0, 1).
    const TweenPtr corner = Tweens::Path(mover, {{{0, 0, 1}, {3, 0, 1}}, PathType::Linear, PathMode::Full3D}, 2);
    corner->ease = Ease::Linear;
    corner->isSpeedBased = true;
    corner->Goto(1);
    EXPECT_TRUE(Near(mover.GetPosition(), {1, 0, 1}));
    EXPECT_TRUE(Near(mover.GetForward(), Vector3::Right));

    mover.SetPosition({});
    const TweenPtr arch = Tweens::Path(mover, {{{1, 1, 0}, {2, 0, 0}}, PathType::CatmullRom}, 1);
    arch->ease = Ease::Linear;
    arch->Goto(0.5f);
    EXPECT_TRUE(Near(mover.GetPosition(), {1, 1, 0}));
    arch->Goto(0.35f);
    EXPECT_GT(mover.GetPosition().y, mover.GetPosition().x + 0.1f);
}

TEST_F(TweenTest, ASequencePlaysItsItemsInTurnInEveryLoop) {
    const auto sequence = Tweens::NewSequence();
    const TweenPtr second = Slide(10, 0.5f);
    second->onComplete = Noting("end");
    second->onKill = Noting("kill");
    // One loop lasts 1.25 seconds, or five frames. The second slide takes its start when its turn
    // comes, at 2, so halfway it is at 6. Its onKill runs once, after the last loop of the
    // sequence.
    sequence->AppendCallback(Noting("begin")).Append(Slide(2, 0.5f)).AppendInterval(0.25f).Append(second);
    sequence->loops = 2;
    EXPECT_THROW(sequence->Append(second), ArgumentError);
    EXPECT_THAT(Quarters(10), Are({1, 2, 2, 6, 0, 1, 2, 2, 6, 10}));
    EXPECT_EQ(notes, "begin end begin end kill ");

    const auto yoyo = Tweens::NewSequence();
    yoyo->Append(Slide(8, 0.25f)).Append(Slide(0, 0.5f));
    yoyo->loops = 2;
    yoyo->loopType = LoopType::Yoyo;
    EXPECT_THAT(Quarters(6), Are({8, 4, 0, 4, 8, 10}));
}

TEST_F(TweenTest, ATemplatesTweenRestartsFromHereWithNewSettingsAndCallsByName) {
    GameObject* soldier = InstantiateJson(R"({"components": [{"type": "Engine.TweenAnimation", "autoPlay": false,
        "isRelative": true, "duration": 0.5, "ease": "OutCirc", "endValue": [0, 0, 2],
        "onComplete": [{"target": "@Flag", "method": "SetActive", "arguments": [true]}]}],
      "children": [{"name": "Flag", "active": false}]})");
    auto* animation = soldier->GetComponent<TweenAnimation>();
    Transform& body = *soldier->GetTransform();
    Quarters(1);
    animation->Restart();
    Quarters(2);
    EXPECT_TRUE(Near(body.GetPosition(), {0, 0, 2}));
    EXPECT_TRUE(body.GetChild(0)->GetGameObject()->IsActiveSelf());

    animation->ease = Ease::Linear;
    animation->endValue = {4, 0, 0};
    // With true, the new settings count from the present place, so the move goes from (0, 0, 2) to
    // (4, 0, 2). KillAll doesn't stop this tween: x still reaches 2 in the next quarter. The plain
    // Restart below returns to the start at once.
    animation->Restart(true);
    Tweens::KillAll();
    Quarters(1);
    animation->Pause();
    Quarters(1);
    EXPECT_TRUE(Near(body.GetPosition(), {2, 0, 2}));
    animation->Restart();
    EXPECT_TRUE(Near(body.GetPosition(), {0, 0, 2}));
}

}  // namespace
}  // namespace zorva::engine
