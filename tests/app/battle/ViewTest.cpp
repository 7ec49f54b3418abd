/*
 * Runs the battle's Lua scene helper and its renderer effects in a live engine. MakeScene builds
 * the scene tree and hands Lua the globals `utils` and `body`; scripts then move the unit, and
 * what they pass to note() comes back through TakeNotes. For the effects, Make puts one on a newly
 * spawned renderer, Step runs frames, and Block reads what the effect wrote to the property block.
 * `finish` sets `isDone`, which is how a test learns that an effect is over.
 */
#include <gmock/gmock.h>

#include "app/battle/BattleHostTypes.h"
#include "app/battle/view/RendererEffects.h"
#include "app/battle/view/TDBattleLuaUtils.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/ui/windows/support/WindowTest.h"
#include "world/animation/SkeletonAnimationExt.h"

namespace zorva {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class BattleView : public testing::WindowTest {
protected:
    BattleView() { RegisterBattleHostTypes(); }

    // The root sits at x = 1, so world and scene coordinates differ by one and a mix-up of the two
    // shows in the results.
    void MakeScene() {
        InstantiateJson(R"({"components": [{"type": "Engine.Transform", "localPosition": [1, 0, 0]}],
            "children": [{"name": "DragItem"},
            {"name": "UnitC", "children": [{"name": "Plants"}, {"name": "Zombies"}, {"name": "Bullets"}]}]})")
            ->SetName("Scene");
        SetGlobal("unit", InstantiateJson(R"({"children": [{"name": "yinying", "children": [{"name": "Spot"}]}]})"));
        RunLua("utils = TDBattle.Views.TDBattleLuaUtils(); body = unit.transform");
    }

    template <class Effect, class Kind = MeshRenderer>
    Effect* Make() {
        renderer = Spawn<Kind>();
        return renderer->GetGameObject()->template AddComponent<Effect>();
    }

    ShaderProperties Block() const {
        ShaderProperties block;
        renderer->GetPropertyBlock(block);
        return block;
    }

    // Clears `isDone` after the effect was started, so a callback made inside the starting call
    // isn't counted: a result of 1 means that it came in the first frame. The cap of 200 ends the
    // wait when no callback comes.
    int FramesUntilDone() {
        int frames = 0;
        for (isDone = false; !isDone && frames < 200; ++frames) Step();
        return frames;
    }

    // Set by Make, so Block reads the renderer of the latest effect.
    Renderer* renderer = nullptr;
    bool isDone = false;
    const Callback finish = [this] { isDone = true; };
};

TEST_F(BattleView, TheTypeChoosesTheParent) {
    MakeScene();
    // The scale is set to 3 before each SetParent and read as 1 after it, so a change of parent
    // has to reset it. AddGo gives 0 before Init, and after Dispose the old id moves nothing: z
    // stays 100000.
    RunLua(R"(
        note(utils:AddGo(unit, 1))
        utils:Init()
        local id = utils:AddGo(unit)
        for _, type in ipairs{1, 2, 3, 6, 2000, 7, 10000} do
            utils:ChangeScale(id, 2, 3)
            utils:SetParent(id, type)
            note(body.parent.name, body.localScale.y)
        end
        note(body.localPosition.z)
        utils:Dispose()
        utils:ChangePosition(id, 1, 2, 3)
        note(body.localPosition.z))");
    EXPECT_THAT(TakeNotes(), ElementsAre("0", "Plants 1", "Zombies 1", "Bullets 1", "Bullets 1", "DragItem 1",
                                         "Bullets 1", "Pool 1", "100000", "100000"));
    Step();
    EXPECT_FALSE(GameObject::Find("Scene/Pool"));
}

TEST_F(BattleView, ObjectsAreReachedById) {
    MakeScene();
    // `yinying` is left out of the parts, though its child Spot is listed. It does get the layer,
    // 5, while Spot keeps 0. The quaternion is a turn of 90 degrees about z and adds to the 30
    // already there.
    RunLua(R"(
        utils:Init()
        local id = utils:AddGo(unit)
        local parts = utils:GetGoChild(id)
        utils:ChangeLayer(id, "UI")
        note(parts.Count, parts.yinying, parts.Spot.parent.gameObject.layer, parts.Spot.gameObject.layer)
        utils:ChangeRotation(id, 0, 0, 30)
        utils:ChangeRoration(id, 0, 0, math.sqrt(0.5), math.sqrt(0.5))
        note(math.floor(body.localEulerAngles.z + 0.5))
        utils:RemoveGo(id)
        note(utils:GetGoChild(id)))");
    EXPECT_THAT(TakeNotes(), ElementsAre("2 nil 5 0", "120", "nil"));
}

TEST_F(BattleView, ThePointerAndTheUiMapIntoTheScene) {
    OpenStartScene();
    MakeScene();
    RunLua("local camera = Engine.Camera.main; camera.orthographic = true; camera.orthographicSize = 3");
    TDBattleLuaUtils utils;
    utils.Init();
    Input::PostMouse(PointerAction::Move, {667, 750});
    Step();
    utils.InitPosition();
    // The orthographic size is half the visible height, so a pointer at the top edge lands at y =
    // 3.
    EXPECT_LT(Vector3::Distance(GameObject::Find("DragItem")->GetTransform()->GetPosition(), {0, 3, 3}), 1e-3);
    EXPECT_NEAR(utils.GetHoneyPos(GameObject::Find("UGUI_Root")).x, -1, 1e-3);
    EXPECT_THROW(utils.GetPosFromUIPos(0, 0, 0), NullError);
}

using BattleViewThread = BattleView;

TEST_F(BattleViewThread, CreateExtCallsBackOnceTheSetUpIsOver) {
    MakeScene();
    SetGlobal("skeleton", Spawn<SkeletonAnimationExt>());
    // With a skeleton the callback comes in a later frame; with nil it comes inside the call.
    // Lua's `isDone` ends up true only through "later".
    RunLua(R"(local function done(self) note(self.name); isDone = self.name == "later" end
              utils:CreateExt(skeleton, done, {name = "later"})
              utils:CreateExt(nil, done, {name = "at once"}))");
    EXPECT_THAT(TakeNotes(), ElementsAre("at once"));
    EXPECT_TRUE(StepUntil([] { return RunLua("return isDone").AsBool(); }));
}

TEST_F(BattleView, FadeBlackWrites121ValuesAndResetStopsIt) {
    auto* fade = Make<FadeBlackEffect, SpriteRenderer>();
    fade->Dispose();
    EXPECT_TRUE(Block().IsEmpty());
    fade->FadeBlack(finish);
    EXPECT_EQ(FramesUntilDone(), 121);
    EXPECT_NEAR(Block().GetColor("_Color").r, 0, 1e-4);

    SetGlobal("fade", fade);
    RunLua("fade.interval = 0.1; fade:FadeBlack(note, 'first')");
    Advance(0.3);
    // Reset drops the pending callback and restores white, while after Dispose the callback of
    // "second" still has to arrive.
    fade->Reset();
    Advance(2);
    EXPECT_EQ(Block().GetColor("_Color"), Color::White);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    RunLua("fade:FadeBlack(note, 'second'); fade:Dispose()");
    Advance(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("second"));
    EXPECT_THROW(Make<FadeBlackEffect>()->FadeBlack(finish), NullError);
}

TEST_F(BattleView, TheAlphaFadesTakeASecondAndStopShortOfTheEnd) {
    Step();
    auto* in = Make<FadeInEffect, SpriteRenderer>();
    in->interval = 0.125f;  // Steps of 4/15.
    in->FadeIn(finish);
    EXPECT_NEAR(FramesUntilDone(), 33, 3);
    // Progress runs 4/15, 8/15, 12/15, and the next step would pass 1. Smoothstep at 0.8 is 3 *
    // 0.64 - 2 * 0.512 = 0.896.
    EXPECT_NEAR(Block().GetColor("_Color").a, 0.896, 1e-3);

    for (const float interval : {0.f, -1.f, math::Infinity}) {
        auto* out = Make<FadeOutEffect>();
        out->interval = interval;
        out->FadeOut(finish);
        EXPECT_EQ(FramesUntilDone(), 1) << interval;
        EXPECT_EQ(Block().GetColor("_Color").a, 1);
    }
}

TEST_F(BattleView, AHitFlashesTwiceByDefault) {
    auto* hurt = Make<HurtEffect>();
    hurt->flashCount = -1;
    hurt->Flash(finish);
    std::vector<int> phases;
    // The phase is read before each step, so the first 1 is written by Flash itself.
    for (; !isDone; Step()) phases.push_back(Block().GetInt("_FillPhase"));
    EXPECT_THAT(phases, ElementsAre(1, 0, 1, 0));

    hurt->flashCount = 0;
    // With no flashes the callback runs inside Flash and destroys the effect that is calling it.
    hurt->Flash([&] { DestroyImmediate(hurt->GetGameObject()); });
    EXPECT_TRUE(hurt->IsDestroyed());
}

}  // namespace
}  // namespace zorva
