/*
 * Checks tweens at three levels: the bare easing and end-of-range arithmetic, the components that
 * change an object, and the player that drives a group of them. The component tests start tweens
 * from C++ or Lua, let time pass with Step or Advance, and compare the object's state. Lua
 * callbacks leave words with `note`; TakeNotes returns and clears them, so the order and number of
 * calls count too.
 */
#include "engine/anim/tween/Tweens.h"
#include "engine/render/Light.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "tests/engine/support/Near.h"
#include "tests/support/AllocationCounter.h"
#include "tests/ui/widgets/support/WidgetTest.h"
#include "ui/widgets/tween/LookTweens.h"
#include "ui/widgets/tween/PoseTweens.h"
#include "ui/widgets/tween/Tweener.h"
#include "ui/widgets/tween/UGUIPlayTween.h"

namespace zorva::ui {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Near;

class TweenComponentsTest : public testing::WidgetTest {
protected:
    /// The Lua global `tween`, which moves its object from x = 0 to x = 10 in a second and is not playing yet.
    UGUITweenPosition* AddMover() {
        auto* tween = Spawn<UGUITweenPosition>();
        tween->to = {10, 0, 0};
        // Disabled before any frame passes, so that x stays 0 until a test starts it.
        tween->SetEnabled(false);
        SetGlobal("tween", tween);
        return tween;
    }

    /// The Lua global `player`, for group 1 of a hidden panel and its child.
    UGUIPlayTween* AddPlayer() {
        // The player sits on the active root, since its target begins hidden. Group 1 holds the
        // alpha (0.2 s) and, on the child, the fill amount (0.5 s), so the group as a whole takes
        // 0.5 s. The scale tween names no group and must stay untouched.
        GameObject* root = ShowJson(R"({"components": [{"type": "Zorva.UI.UGUIPlayTween", "tweenTarget": "@Panel",
            "tweenGroup": 1, "includeChildren": true, "trigger": "OnHover", "ifDisabledOnPlay": "EnableThenPlay",
            "disableWhenFinished": "DisableAfterReverse"}],
          "children": [{"name": "Panel", "active": false, "components": [{"type": "Engine.CanvasGroup"},
            {"type": "Zorva.UI.UGUITweenAlpha", "enabled": false, "tweenGroup": 1, "from": 0, "duration": 0.2},
            {"type": "Zorva.UI.UGUITweenScale", "enabled": false, "to": [2, 2, 2]}],
           "children": [{"name": "Bar", "components": [{"type": "Engine.Image"},
            {"type": "Zorva.UI.UGUITweenFillAmount", "enabled": false, "tweenGroup": 1, "from": 0, "duration": 0.5}]}]}]})");
        // The second noted value shows that `current` is the reporting player while its callback
        // runs, so a proper report reads "done true".
        RunLua(R"(
            player = root:GetComponent("UGUIPlayTween")
            GameFrameWork.LuaEventDelegate.Add(player.onFinished, function(word)
                note(word, Zorva.UI.UGUIPlayTween.current == player)
            end, "done")
        )");
        return root->GetComponent<UGUIPlayTween>();
    }
};

// Linear input is clamped: 1.5 gives 1. The sine eases give 1 - sin(45°) = 0.292893 and sin(45°) =
// 0.707107 at 0.5. Steeper squares the distance from the slow end: 0.292893² = 0.085786, and for
// EaseOut 1 - 0.085786 = 0.914214. EaseInOut does so per half: (2 × 0.090845)² / 2 = 0.016506.
// Bounces ignore the flag, and BounceOut is 1 minus the bounce at 1 - factor.
TEST(TweenMotionTest, EasesHaveTheirValues) {
    const struct {
        TweenMethod method;
        float factor, plain, steeper;
    } cases[] = {
        {TweenMethod::Linear, 1.5f, 1, 1},
        {TweenMethod::EaseIn, 0.5f, 0.292893f, 0.085786f},
        {TweenMethod::EaseOut, 0.5f, 0.707107f, 0.914214f},
        {TweenMethod::EaseInOut, 0.25f, 0.090845f, 0.016506f},
        {TweenMethod::BounceIn, 0.5f, 0.765625f, 0.765625f},
        {TweenMethod::BounceIn, 0.8f, 0.94f, 0.94f},
        {TweenMethod::BounceOut, 0.05f, 0.015469f, 0.015469f},
    };
    for (const auto& [method, factor, plain, steeper] : cases) {
        EXPECT_NEAR(EaseFactor(method, factor), plain, 1e-5) << factor;
        EXPECT_NEAR(EaseFactor(method, factor, true), steeper, 1e-5) << factor;
    }
}

// The raw factor is start ± seconds / duration. Once finishes only beyond its end: 2 s of 2 s
// gives 1 and is unfinished, while 2.5 s gives 1.25, clamped to 1 and finished. Loop drops whole
// turns above 1 (2.5 becomes 0.5) but does not wrap below 0. PingPong mirrors the overshoot and
// turns round: 1.25 becomes 0.75, and -0.25 becomes 0.25. A duration of 0 ends even in an update
// of 0 s.
TEST(TweenMotionTest, EachStyleTreatsTheEndsInItsOwnWay) {
    const struct {
        TweenStyle style;
        float duration, start;
        bool forward;
        float seconds, factor;
        bool isFinished, endsForward;
    } cases[] = {
        {TweenStyle::Once, 2, 0, true, 2, 1, false, true},
        {TweenStyle::Once, 2, 0, true, 2.5f, 1, true, true},
        {TweenStyle::Once, 0, 1, false, 0, 0, true, true},
        {TweenStyle::Loop, 1, 0, true, 2.5f, 0.5f, false, true},
        {TweenStyle::Loop, 1, 0, false, 0.5f, -0.5f, false, false},
        {TweenStyle::PingPong, 1, 1, true, 0.25f, 0.75f, false, false},
        {TweenStyle::PingPong, 1, 0, false, 0.25f, 0.25f, false, true},
    };
    for (const auto& each : cases) {
        // Names the failing row by its index in the table.
        SCOPED_TRACE(&each - cases);
        Tweener tweener;
        tweener.style = each.style;
        tweener.duration = each.duration;
        tweener.SetTweenFactor(each.start);
        tweener.OnUpdate = [&](float, bool isFinished) { EXPECT_EQ(isFinished, each.isFinished); };
        tweener.Play(each.forward);
        tweener.Update(each.seconds);
        EXPECT_EQ(tweener.GetTweenFactor(), each.factor);
        EXPECT_EQ(tweener.GetAmountPerDelta() > 0, each.endsForward);
    }
}

// The expected values fit frames of 1/30 s. After 14 frames 0.467 s have passed, less than the
// delay of 0.49 s; the 15th reaches 0.5 s and starts the motion. Frames 15 to 29 are 15 steps,
// half of the one second, so x is 5. The time scale is 0 throughout, so this motion runs on
// unscaled time.
TEST_F(TweenComponentsTest, ATweenWaitsItsDelayOnTheClockThatItChose) {
    UGUITweenPosition* tween = AddMover();
    tween->delay = 0.49f;
    Time::SetTimeScale(0);
    tween->Play();
    Step(14);
    EXPECT_EQ(tween->GetValue().x, 0);
    Step(15);
    EXPECT_NEAR(tween->GetValue().x, 5, 1e-3);

    // Three frames back take off 10 × 3 / 30 = 1, without a new delay. On the scaled clock, which
    // stands still, the next three change nothing.
    tween->Toggle();
    Step(3);
    tween->ignoreTimeScale = false;
    Step(3);
    EXPECT_NEAR(tween->GetValue().x, 4, 1e-3);
}

// Reversing inside a callback does not cut off the callbacks after it, so "last" follows "10".
// Begin reuses this tween and empties its list, so "last" is missing after "0". The three runs
// take 1 + 1 + 0.5 s, within the 3 s below.
TEST_F(TweenComponentsTest, AFinishCallbackMayRestartOrBeginItsOwnTween) {
    UGUITweenPosition* tween = AddMover();
    RunLua(R"(
        EventDelegate.Add(tween.onFinished, function() note("once") end, true)
        tween:AddOnFinished(function()
            note(tween.value.x)
            if tween.direction == 1 then return tween:PlayReverse() end
            Zorva.UI.UGUITweenPosition.Begin(tween.gameObject, 0.5, Engine.Vector3(0, 4, 0))
        end)
        tween:AddOnFinished(function() note("last") end)
        tween:PlayForward()
    )");
    Advance(3);
    EXPECT_THAT(TakeNotes(), ElementsAre("once", "10", "last", "0"));
    EXPECT_TRUE(Near(tween->GetValue(), {0, 4, 0}));
    EXPECT_THAT(*tween->onFinished, IsEmpty());
}

TEST_F(TweenComponentsTest, AFinishCallbackMayRemoveAnotherOrDestroyTheTween) {
    // A handle turns false once its object is destroyed, where a plain pointer would dangle.
    const Handle tween = AddMover();
    // With a duration of 0 the tween finishes inside Play, so no frame is stepped. The first
    // callback runs once, adds another and removes the one queued behind it, which must not run
    // any more. The added one destroys the tween during its own finish.
    RunLua(R"(
        local removed = EventDelegate(function() note("removed") end)
        EventDelegate.Add(tween.onFinished, function()
            tween:AddOnFinished(function() note("added") Engine.Object.DestroyImmediate(tween.gameObject) end)
            tween:RemoveOnFinished(removed)
        end, true)
        tween:AddOnFinished(removed)
        tween.duration = 0
        tween:Play()
        tween:Play()
    )");
    EXPECT_THAT(TakeNotes(), ElementsAre("added"));
    // `current` must be cleared even though the tween died during the callback.
    EXPECT_FALSE(tween || UGUITweener::current);
}

TEST_F(TweenComponentsTest, BeginLeavesOtherGroupsAloneAndCannotAddTheAbstractKind) {
    UGUITweenPosition* grouped = AddMover();
    grouped->tweenGroup = 3;
    GameObject& object = *grouped->GetGameObject();
    // Gives the object a parent, so that the error message can show a path.
    object.GetTransform()->SetParent(canvas->GetTransform());
    // The only tween present is in group 3, which Begin must not take over. It would have to add a
    // component of the base kind, and that cannot be created.
    EXPECT_EQ(UGUITweener::Begin<UGUITweener>(object, 1), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("Unable to add UGUITweener to Canvas\\Object"));

    UGUITweenPosition* added = UGUITweenPosition::Begin(object, 0, {1, 2, 3}, true);
    EXPECT_NE(added, grouped);
    EXPECT_FALSE(added->IsEnabled());
    EXPECT_TRUE(Near(object.GetTransform()->GetPosition(), {1, 2, 3}));
    // The same call now succeeds: a lookup by the base kind finds the derived tween, even though
    // it has finished and is disabled.
    EXPECT_EQ(UGUITweener::Begin<UGUITweener>(object, 1), added);
}

TEST_F(TweenComponentsTest, AlphaAndColourFindWhatToChange) {
    auto* light = Spawn<Light>();
    // Alpha scales the light's own intensity, 4 × 0.5 = 2, and black switches the light off.
    light->intensity = 4;
    UGUITweenAlpha::Begin(*light->GetGameObject(), 0, 0.5f);
    UGUITweenColor::Begin(*light->GetGameObject(), 0, Color::Black);
    EXPECT_EQ(light->intensity, 2);
    EXPECT_FALSE(light->IsEnabled());

    RectTransform* parent = AddRect("Parent", {});
    auto* image = Add<Image>("Image", {}, parent);
    // The parent has no graphic itself, so both tweens act on the image of its child. The alpha
    // tween keeps the red that the first one set.
    UGUITweenColor::Begin(*parent->GetGameObject(), 0, Color::Red);
    UGUITweenAlpha::Begin(*parent->GetGameObject(), 0, 0.25f);
    // Once the object has a group, alpha goes there and the image keeps its 0.25.
    auto* group = image->GetGameObject()->AddComponent<CanvasGroup>();
    UGUITweenAlpha::Begin(*image->GetGameObject(), 0, 0.75f);
    EXPECT_EQ(image->GetColor(), Color::Red.WithAlpha(0.25f));
    EXPECT_EQ(group->GetAlpha(), 0.75f);
    // With nothing to change, the value reads as 1.
    EXPECT_EQ(Spawn<UGUITweenAlpha>()->GetValue(), 1);
}

// Blending Euler angles halves 300° to 150°. The quaternion blend takes the shorter way, -60°,
// whose half is -30°, read back as 330°.
TEST_F(TweenComponentsTest, RotationsAndTransformsBlend) {
    auto* turn = Spawn<UGUITweenRotation>();
    turn->to = {0, 0, 300};
    turn->Sample(0.5f, false);
    EXPECT_NEAR(turn->GetValue().z, 150, 0.01);
    turn->quaternionLerp = true;
    turn->Sample(0.5f, false);
    EXPECT_NEAR(turn->GetValue().z, 330, 0.01);

    Transform* goal = GameObject::Create()->GetTransform();
    GameObject* object = GameObject::Create();
    UGUITweenTransform::Begin(*object, 1, goal)->parentWhenFinished = true;
    Advance(0.5);
    // Moving the goal midway shows that the end is read while the tween runs, not fixed at the
    // start. The object becomes its child on finishing, after 1.1 s of a 1 s tween.
    goal->SetPosition({0, 8, 0});
    Advance(0.6);
    EXPECT_TRUE(Near(object->GetTransform()->GetPosition(), {0, 8, 0}));
    EXPECT_EQ(object->GetTransform()->GetParent(), goal);
}

TEST_F(TweenComponentsTest, APlayerRunsItsGroupForwardAndBackAndThenHidesTheTarget) {
    UGUIPlayTween* player = AddPlayer();
    GameObject& panel = *player->tweenTarget;
    player->SendMessage("OnHover", true);
    // At 0.4 s the alpha is done but the fill amount needs 0.5 s, so the player must not report
    // yet.
    Advance(0.4);
    EXPECT_EQ(panel.GetComponent<CanvasGroup>()->GetAlpha(), 1);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    Advance(0.3);
    // A repeated hover at the end of the run must not produce a second report.
    player->SendMessage("OnHover", true);
    Advance(0.3);
    EXPECT_THAT(TakeNotes(), ElementsAre("done true"));
    EXPECT_TRUE(panel.IsActiveSelf());
    // The scale tween is outside group 1 and did not run.
    EXPECT_EQ(panel.GetTransform()->GetLocalScale(), Vector3::One);

    RunLua("player:Play(false)");
    Advance(0.7);
    EXPECT_THAT(TakeNotes(), ElementsAre("done true"));
    // The panel is hidden by now, so the search has to include inactive objects.
    EXPECT_EQ(panel.GetComponentInChildren<Image>(true)->GetFillAmount(), 0);
    EXPECT_FALSE(panel.IsActiveSelf());

    RunLua("player.ifDisabledOnPlay = 'IgnoreDisabledState' player:Play()");
    EXPECT_FALSE(panel.IsActiveSelf());
}

TEST_F(TweenComponentsTest, APlayerReportsOnceEvenWithAnInstantTweenOrAfterAStop) {
    UGUIPlayTween* player = AddPlayer();
    // The alpha now finishes inside Play, while the fill amount still runs; that must not count as
    // the end of the group.
    player->tweenTarget->GetComponent<UGUITweenAlpha>()->duration = 0;
    player->Play();
    Advance(0.2);
    // Stop rewinds as well: 0.2 s of 0.5 s would have left a fill of 0.4. The abandoned run never
    // reports, nor does it add a second report to the next one.
    player->Stop();
    EXPECT_EQ(player->GetComponentInChildren<Image>()->GetFillAmount(), 0);
    Advance(1);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    player->Play();
    Advance(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("done true"));
}

TEST_F(TweenComponentsTest, ScriptsChainTheSettingsOfValueTweens) {
    Transform* mover = GameObject::Create()->GetTransform();
    SetGlobal("mover", mover);
    // Every setter hands back the tween, which is what allows the nesting. Speed-based, the 4 is
    // units per second, so a distance of 2 takes 0.5 s. `set` stays global because the later
    // script uses it again.
    RunLua(R"(
        set = GameFrameWork.TweenSettingManager.instance
        local tween = Engine.Tweens.LocalMoveX(mover, 2, 4)
        set:SetLoop(set:SetSpeedBased(set:SetRelative(set:SetDelay(tween, 0.25))), 2, Engine.LoopType.Incremental)
        set:SetEase(set:SetUpdate(set:SetId(tween, "slide"), true), function(time, duration) return time / duration end)
        set:OnWaypointChange(tween, function() note("step") end)
        assert(set:OnComplete(tween, function() note(mover.position.x) end) == tween)
    )");
    // After the delay of 0.25 s and a first loop of 0.5 s, half of the second has run: 2 + 1 = 3.
    // It all ends at 1.25 s with x = 4, after one "step" per loop.
    Advance(1);
    EXPECT_NEAR(mover->GetPosition().x, 3, 1e-3);
    Advance(0.3);
    EXPECT_THAT(TakeNotes(), ElementsAre("step", "step", "4"));

    // The path call returns nothing to the script, hence "nil". A curve may replace a named ease,
    // and -1 loops without end.
    RunLua(R"(
        note(set:DOLocalPath(mover, {Engine.Vector3(4, 3, 0)}, 0.1, 0, 0, 10))
        local curve = Engine.AnimationCurve.Linear(0, 0, 1, 1)
        set:SetLoops(set:SetEase(set:SetEase(Engine.Tweens.Number(0, 1, 1, function() end), Engine.Ease.OutBack, 2), curve), -1)
    )");
    Advance(0.2);
    EXPECT_THAT(TakeNotes(), ElementsAre("nil"));
    EXPECT_TRUE(Near(mover->GetPosition(), {4, 3, 0}));

    StartScripts();  // The endless tween must not call into the closed VM.
    Step();
}

TEST_F(TweenComponentsTest, AThousandRunningTweensAllocateNothing) {
    for (int i = 0; i < 1000; ++i) {
        GameObject& object = *GameObject::Create();
        // Both kinds of tween run without end, and 0.1 s is so short that they pass their ends
        // several times while being counted.
        UGUITweenScale::Begin(object, 0.1f, {2, 2, 2})->style = TweenStyle::PingPong;
        Tweens::Move(*object.GetTransform(), {1, 2, 3}, 0.1f)->loops = -1;
    }
    // Lets the start-up allocations happen before the counter exists.
    Step(2);
    const testing::AllocationCounter allocations;
    Step(10);
    EXPECT_EQ(allocations.Count(), 0u);
}

}  // namespace
}  // namespace zorva::ui
