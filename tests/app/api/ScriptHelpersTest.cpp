/*
 * Calls the Lua helpers of LuaManager on a small widget tree and compares what the scripts note
 * down. SetUp builds the root, its child A and the inactive grandchild B, and leaves M, a, b and
 * rounded as Lua globals for the tests. Each note call becomes one string of values parted by
 * spaces, and TakeNotes returns them in call order.
 */
#include "app/api/ScriptApiTypes.h"
#include "engine/anim/tween/Tweens.h"
#include "engine/ui/text/Text.h"
#include "tests/ui/widgets/support/WidgetTest.h"
#include "ui/widgets/controls/ButtonEx.h"
#include "ui/widgets/graphics/ImageEx.h"

namespace zorva {

namespace {

using ::testing::ElementsAre;

class ScriptHelpersTest : public testing::WidgetTest {
protected:
    ScriptHelpersTest() { RegisterScriptApiTypes(); }

    void SetUp() override {
        WidgetTest::SetUp();
        root = ShowJson(R"({"name": "Root", "components": [{"type": "Engine.RectTransform", "sizeDelta": [100, 50]}],
            "children": [{"name": "A", "components": [{"type": "Zorva.UI.ImageEx"}], "children": [
                {"name": "B", "active": false, "components": [
                    {"type": "Engine.RectTransform", "anchoredPosition": [200, 0]}, {"type": "Zorva.UI.ImageEx"}]}]}]})");
        // Rounding lets poses that pass through rotations be compared as whole numbers: 29.9999 is
        // noted as 30.
        RunLua(R"(M = GameFrameWork.LuaManager; a = root.transform:Find("A"); b = root.transform:Find("A/B")
                  function rounded(...)
                      local numbers = {...}
                      for i, each in ipairs(numbers) do numbers[i] = math.floor(each + 0.5) end
                      note(unpack(numbers))
                  end)");
    }

    engine::GameObject* root = nullptr;
};

// The root's turn of 90 degrees and scale of 2 carry the local (0, 0, 1) to (2, 0, 0), so A stands
// at 12 20 30 and faces 90 + 45 = 135. Moved to a height of 24, it is 4 above the root, which is 2
// in local units. Looking towards -z is 180 in the world and 90 locally.
TEST_F(ScriptHelpersTest, PosesTravelAsNumbers) {
    RunLua(R"(
        M.SetGOPos(root, 10, 20, 30); M.SetGOEuler(root, 0, 90, 0); M.SetGOLocalScale(root, 2, 2, 2)
        M.SetLocalPos(a, 0, 0, 1); M.SetLocalEuler(a, 0, 45, 0)
        rounded(M.GetPos(a)); rounded(M.GetEulerAngles(a)); rounded(M.GetLocalScale(a))
        M.SetPosVec3(a, Engine.Vector3(10, 24, 30)); M.LookAt(a, 10, 24, 0, Engine.Vector3.up)
        rounded(M.GetLocalPos(a)); rounded(M.GetLocalEulerAngles(a)))");
    EXPECT_THAT(TakeNotes(), ElementsAre("12 20 30", "0 135 0", "1 1 1", "0 2 0", "0 90 0"));
    EXPECT_NE(ErrorOf("M.SetPos(nil, 0, 0, 0)"), "");
}

// The root covers x from -50 to 50 and the inactive B from 150 to 250, so the bounds are 300 wide
// around 100. Moving the pivot from the centre to the upper left corner of 100 by 50 shifts the
// position by (-50, 25), and the rectangle stays in place. A missing rectangle measures 0 as
// bounds, but has a width of 1 as a widget.
TEST_F(ScriptHelpersTest, MeasuresAndRepivotsRectangles) {
    RunLua(R"(
        local box = M.CalculateRectBounds(root.transform)
        rounded(box.center.x, box.size.x, box.size.y, M.CalculateRectBounds(nil).size.x)
        M.SetRectTransformPivotWithoutOffset(root.transform, Engine.Vector2(0, 1))
        rounded(root.transform.anchoredPosition.x, root.transform.anchoredPosition.y)
        M.SetWidth(a, 30); M.SetPivotY(a, 0)
        local rect = M.GetWidgetFun(a.gameObject)
        rounded(rect.x, rect.y, M.GetRectTransformWidth(a), M.GetRectTransformHeight(a), M.GetWidgetFun(nil).width))");
    EXPECT_THAT(TakeNotes(), ElementsAre("100 300 100 0", "-50 25", "-15 0 30 100 1"));
}

// The flag of the search and of ChangeLayer decides whether inactive objects count: B is missing
// from the first list and keeps layer 3 when the others go to 5. SetUIActive hides by a zero
// scale. The children are counted after a step, which gives their destruction a frame to take
// effect.
TEST_F(ScriptHelpersTest, FindsCopiesAndRelayersObjects) {
    RunLua(R"(
        local Image, active, all = Zorva.UI.ImageEx, {}, {}
        M.GetComponentsInChildren(root, Image, false, active); M.GetComponentsInChildren(root, Image, true, all)
        note(#active, all[2] == M.GetComponentViaChildPath(root, "A/B", Image), M.GetComponentViaChildPath(root, "X", Image))
        note(M.GetComponent(root, Image), M.GetComponentStr(a.gameObject, "ImageEx") == all[1], M.GetGOFullPath(b.gameObject):match("Root.*/A/B") ~= nil)
        M.ChangeLayer(root, 3, true); M.ChangeLayer(root, "UI", false)
        note(root.layer, a.gameObject.layer, b.gameObject.layer)
        rounded(M.GetPos(M.InitWithPos(b.gameObject, 1, 2, 3).transform))
        rounded(M.GetLocalPos(M.InitWithParent(b.gameObject, root.transform).transform))
        M.SetUIActive(root, false); rounded(M.GetLocalScale(root.transform))
        M.DestroyChildren(root))");
    EXPECT_THAT(TakeNotes(), ElementsAre("1 true nil", "nil true true", "5 5 3", "1 2 3", "200 0 0", "0 0 0"));
    Step();
    EXPECT_EQ(root->GetTransform()->GetChildCount(), 0);
}

// The registrations with a nil handler, without a button or without an object must neither fail
// nor disturb the first one. Its note comes last, because the click follows the script.
TEST_F(ScriptHelpersTest, BindsControlsAndSprites) {
    AddControl<ui::ButtonEx>("button", {0, 0, 50, 50});
    auto* texture = engine::NewAsset<engine::Texture2D>(8, 8);
    engine::Sprite* sprite = engine::Sprite::Create(texture, {0, 0, 6, 4});
    sprite->SetName("coin");
    SetGlobal("sheet", ui::SpriteSheetData::Get("Coins", {texture, sprite}));
    RunLua(R"(
        M.RegisterUIEvent(button.gameObject, function(owner) note(owner.name) end, {name = "owner"})
        M.RegisterUIEvent(button.gameObject, nil, {}); M.RegisterUIEvent(root, note, {}); M.RegisterUIEvent(nil, note, {})
        local sprites, image = {}, M.GetComponent(a.gameObject, Zorva.UI.ImageEx)
        image.DisabledDymanicHD = true
        note(M.GetSpriteSize(image))
        M.CacheSpriteSheetToLuaTable(sheet, sprites); M.SetImage(image, sprites.coin); M.SetNativeSize(image)
        note(M.GetRectTransformWidth(a), M.GetSpriteSize(image)))");
    Step();
    Click({25, 25});
    EXPECT_THAT(TakeNotes(), ElementsAre("0 0", "6 6 4", "owner"));
}

// A "replaced" note would show that the first callback survived. Three glyphs of size 400 are
// there to outgrow the atlas.
TEST_F(ScriptHelpersTest, TheLastFontCallbackHearsOfAGrownAtlas) {
    RunLua(R"(M.SetFontTextureRebuildCallback(function() note("replaced") end)
              M.SetFontTextureRebuildCallback(function(font, texts) note(font == texts[0].font, texts.Count) end))");
    auto* text = Add<engine::Text>("Text", {0, 0, 2000, 600});
    text->SetFontSize(400);
    text->SetText("MWQ");
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("true 1"));
}

// The weak table does not keep the parameter alive, and the tween stays in a global. The final nil
// thus shows that the finished tween holds no reference. Stopping with true jumps to the end at 9
// and runs the callback, well before the 5 seconds are over.
TEST_F(ScriptHelpersTest, ATweensCompletionLetsGoOfItsParameter) {
    SetGlobal("tween", engine::Tweens::LocalMove(*root->GetTransform(), {9, 0, 0}, 5));
    RunLua(R"(
        watched = setmetatable({{name = "parm"}}, {__mode = "v"})
        M.SetTweenOnComplete(tween, function(parm) note(parm.name) end, watched[1])
        M.StopTween(tween, true)
        rounded(M.GetLocalPos(root.transform)))");
    Step();
    RunLua("M.GCCollect(); note(watched[1])");
    EXPECT_THAT(TakeNotes(), ElementsAre("parm", "9 0 0", "nil"));
}

}  // namespace

}  // namespace zorva
