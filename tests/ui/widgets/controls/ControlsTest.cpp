/*
 * Drives buttons, toggles, sliders, a scrollbar and a drop-down with simulated pointer input and
 * checks what their bound functions hear. The callbacks are mostly Lua functions that write notes;
 * taking the notes also empties them, so an expectation covers only the input since the previous
 * one. The fixture supplies the reporting function and a ready-made drop-down, while the tests add
 * their other controls by rectangle or JSON. Usually a step lies between building and input, so
 * that layout is done when the pointer arrives. Many expected values follow from pixel positions,
 * so moving a rectangle changes them.
 */
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "tests/engine/support/Near.h"
#include "tests/engine/support/OffscreenScreen.h"
#include "tests/ui/widgets/support/WidgetTest.h"
#include "ui/widgets/ScopedValue.h"
#include "ui/widgets/controls/ButtonEx.h"
#include "ui/widgets/controls/ButtonScale.h"
#include "ui/widgets/controls/ToggleData.h"
#include "ui/widgets/controls/ToggleEx.h"
#include "ui/widgets/controls/ValueControls.h"

namespace zorva::ui {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::LooksLike;
using testing::Near;

class ControlsTest : public testing::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The report function turns its arguments into one note: numbers keep three significant
        // digits, and tables and controls are replaced by their name. Thus report(owner, 0.25)
        // leaves "owner 0.25".
        RunLua(R"(
            owner = {name = "owner"}
            function report(...)
                local words = {...}
                for i, word in ipairs(words) do
                    local kind = type(word)
                    if kind == "number" then words[i] = string.format("%.3g", word) end
                    if kind == "table" or kind == "userdata" then words[i] = word.name end
                end
                note(unpack(words))
            end
        )");
    }

    /// A drop-down of three options, 160 x 30 with its bottom-left corner at (20, y).
    Dropdown* ShowDropdown(float y) {
        // The list hangs from the bottom edge of the control. Its content is 38 high around a row
        // of 30, which leaves 4 above and below, so three options need 3 x 30 + 8 = 98. For a
        // control at y = 150 the rows are centred at 131, 101 and 71; the tests click and sample
        // pixels at these heights. The mark sits 60 right of the row's centre, at x = 100 + 60 =
        // 160.
        auto* dropdown = ShowJson(R"({"components": [
            {"type": "Engine.RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [160, 30]},
            {"type": "Engine.Image", "color": "#4060A0"},
            {"type": "Zorva.UI.DropdownEx", "value": 1, "template": "@List", "captionText": "@Caption",
             "itemText": "@List/Content/Row/Label", "options": [{"text": "Low"}, {"text": "Middle"}, {"text": "High"}]}],
          "children": [
            {"name": "Caption", "components": [{"type": "Engine.RectTransform", "sizeDelta": [140, 24]}, {"type": "Engine.Text"}]},
            {"name": "List", "components": [
                {"type": "Engine.RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1], "sizeDelta": [0, 200]},
                {"type": "Engine.Image"}],
             "children": [{"name": "Content", "components": [
                {"type": "Engine.RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 38]}],
              "children": [{"name": "Row", "components": [
                {"type": "Engine.RectTransform", "anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [-8, 30]},
                {"type": "Engine.Image", "color": "#305030"}, {"type": "Engine.Toggle", "graphic": "@Mark"}],
               "children": [
                {"name": "Mark", "components": [{"type": "Engine.RectTransform", "sizeDelta": [12, 12], "anchoredPosition": [60, 0]},
                                                {"type": "Engine.Image", "color": "#FF0000"}]},
                {"name": "Label", "components": [{"type": "Engine.RectTransform", "sizeDelta": [130, 24]}, {"type": "Engine.Text"}]}
               ]}]}]}]})")
                             ->GetComponent<Dropdown>();
        dropdown->GetRectTransform()->SetAnchoredPosition({20, y});
        RunLua("root:GetComponent('DropdownEx'):Add(owner, report)");
        Step();
        return dropdown;
    }
};

// The hook hears the press and the release with the event type, and the bound function hears the
// click after both. Neither the listener nor the function added first leaves a note, since a later
// Add takes over from them.
TEST_F(ControlsTest, AClickReachesOnlyTheLastFunctionAndThePublicHook) {
    auto* button = AddControl<ButtonEx>("button", {0, 0, 100, 50});
    const ScopedValue hook(PublicPress::onPublicPressEvent, Callback(RunLua("return report")));
    RunLua(R"(
        button.publicEventType = "tap"
        button.onClick:AddListener(function() note("listener") end)
        button:Add({}, function() note("first") end)
        button:Add(owner, report)
    )");
    Step();
    Click({50, 25});
    EXPECT_THAT(TakeNotes(), ElementsAre("button true tap", "button false tap", "owner button"));

    // With the public event off, the hook falls silent but the bound function still runs.
    button->isEnablePublicEvent = false;
    Click({50, 25});
    EXPECT_THAT(TakeNotes(), ElementsAre("owner button"));

    button->SetButtonEnable(false);
    Click({50, 25});
    // Enabling the button again leaves the canvas group as the sole reason why the second click is
    // silent.
    button->SetButtonEnable(true);
    canvas->GetGameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    Click({50, 25});
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

// A callback may replace itself or delete the control that is calling it, so a control must not
// touch its own state carelessly after the call. The handles turn false once their objects are
// destroyed, which a raw pointer could not show.
TEST_F(ControlsTest, AFunctionMayRebindOrDestroyItsControl) {
    const Handle button = AddControl<ButtonEx>("button", {0, 0, 100, 50});
    const Handle toggle = AddControl<ToggleEx>("toggle", {0, 100, 100, 50});
    const Handle slider = AddControl<SliderEx>("slider", {0, 200, 100, 50});
    slider->SetHandleRect(AddRect("Handle", {}, slider.get()));
    const Handle dropdown = ShowDropdown(500);
    // The owner passed to Add comes back as the first argument, so destroy finds its control in
    // the one-element table.
    RunLua(R"(
        function destroy(control) note("gone") Engine.Object.DestroyImmediate(control[1].gameObject) end
        button:Add(owner, function() note("rebinding") button:Add({button}, destroy) end)
        for _, control in ipairs({toggle, slider, root:GetComponent("DropdownEx")}) do control:Add({control}, destroy) end
    )");
    // The first click at 25 rebinds the button and the second destroys it. The click at 515 only
    // opens the list; the one at 480 hits its first row, index 0, which differs from the initial
    // value 1 and so counts as a change.
    for (const float y : {25, 25, 125, 225, 515, 480}) Click({50, y});
    EXPECT_THAT(TakeNotes(), ElementsAre("rebinding", "gone", "gone", "gone", "gone"));
    EXPECT_FALSE(button || toggle || slider || dropdown);
    // No child may remain, which also covers whatever the open list had added to the canvas.
    EXPECT_EQ(canvas->GetTransform()->GetChildCount(), 0);
}

TEST_F(ControlsTest, AControlShowsItsStateByTintOrSprite) {
    auto* button = AddControl<ButtonEx>("button", {0, 0, 100, 50});
    auto* image = button->GetComponent<Image>();
    // With time scaled to zero the tint must still reach the pressed colour, so the fade cannot
    // depend on scaled time.
    Time::SetTimeScale(0);
    Step();
    MouseDown({50, 25});
    Advance(0.2);
    EXPECT_EQ(image->GetCanvasRenderer()->GetColor(), button->GetColors().pressedColor);

    Sprite* pressed = Sprite::Create(NewAsset<Texture2D>(2, 2), {0, 0, 2, 2}, {});
    // Changing the transition while the button is held takes effect without a step: the tint
    // returns to white and the pressed sprite appears.
    button->SetTransition(Selectable::Transition::SpriteSwap);
    button->SetSpriteState({.pressedSprite = pressed});
    EXPECT_EQ(image->GetCanvasRenderer()->GetColor(), Color::White);
    EXPECT_EQ(image->GetActiveSprite(), pressed);
    MouseUp({50, 25});
    // The image has no sprite of its own, so null here means that the pressed sprite no longer
    // overrides it.
    EXPECT_EQ(image->GetActiveSprite(), nullptr);
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    auto* group = Spawn<ToggleGroupEx>();
    SetGlobal("group", group);
    AddControl<ToggleEx>("a", {0, 0, 50, 50})->SetGroup(group);
    AddControl<ToggleEx>("b", {50, 0, 50, 50})->SetGroup(group);
    // The two Set calls on a leave a single report, that of a being switched on.
    RunLua("a:Add(owner, report) b:Add(owner, report) a:Set(false, true) a:Set(true, false)");
    EXPECT_THAT(TakeNotes(), ElementsAre("owner true a"));

    Step();
    // The first click switches a off before b reports being on. The second would switch b off,
    // which the group refuses without a report.
    Click({75, 25});
    Click({75, 25});
    // Index 2 is one past the last of the two toggles and changes nothing, whereas a negative
    // index, tried at the end, raises an error that names it.
    RunLua("group:NotifyToggleOnByIndex(2, true) note(a.value, b.value)");
    EXPECT_THAT(TakeNotes(), ElementsAre("owner false a", "owner true b", "false true"));

    // Once the group may be empty, a click on b switches it off, and index 0 then switches a on
    // with a report.
    group->allowSwitchOff = true;
    Click({75, 25});
    RunLua("group:NotifyToggleOnByIndex(0, false)");
    EXPECT_THAT(TakeNotes(), ElementsAre("owner false b", "owner true a"));
    EXPECT_THAT(ErrorOf("group:NotifyToggleOnByIndex(-1, true)"), HasSubstr("-1"));
}

// Null slots in the lists are skipped, and "@" alone means the object that holds the component, so
// the root's own image takes the colours. A ToggledObjects with an activate list ignores its
// target: Listed follows the toggle while Ignored stays inactive.
TEST_F(ControlsTest, MirrorsFollowTheirToggleAndSkipEmptySlots) {
    GameObject* root = ShowJson(R"({"components": [{"type": "Engine.Image"}, {"type": "Zorva.UI.ToggleEx"},
        {"type": "Zorva.UI.ToggleActive", "Active": [null, "@On"], "DeActive": ["@Off"], "SetColorObjects": ["@", null],
         "ActiveColor": "#00FF00", "DeActiveColor": "#FF0000"},
        {"type": "Zorva.UI.ToggledObjects", "target": "@Inverse", "inverse": true},
        {"type": "Zorva.UI.ToggledObjects", "target": "@Ignored", "activate": ["@Listed"]}],
      "children": [{"name": "On"}, {"name": "Off"}, {"name": "Inverse"}, {"name": "Ignored", "active": false},
                   {"name": "Listed", "active": false}]})");
    // Reads each child's own active flag in sibling order, so the expectations must name the
    // children in the order of the JSON.
    const auto shown = [&] {
        std::vector<std::string> names;
        for (Transform* child : root->GetTransform()->GetChildren()) {
            if (child->GetGameObject()->IsActiveSelf()) names.push_back(child->GetName());
        }
        return names;
    };
    Step();
    EXPECT_THAT(shown(), ElementsAre("Off", "Inverse"));
    EXPECT_EQ(root->GetComponent<Image>()->GetColor(), Color::Red);
    root->GetComponent<Toggle>()->SetIsOn(true);
    EXPECT_THAT(shown(), ElementsAre("On", "Listed"));
    EXPECT_EQ(root->GetComponent<Image>()->GetColor(), Color::Green);
}

TEST_F(ControlsTest, ASliderJumpsToAPressAndFollowsADragOfItsHandle) {
    auto* slider = ShowJson(R"({"components": [
        {"type": "Engine.RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [200, 20]},
        {"type": "Engine.Image"},
        {"type": "Zorva.UI.SliderEx", "value": 15, "minValue": 10, "maxValue": 30, "wholeNumbers": true,
         "fillRect": "@Fill", "handleRect": "@Handle"}],
      "children": [{"name": "Fill", "components": [{"type": "Engine.RectTransform", "sizeDelta": [0, 0]}]},
                   {"name": "Handle", "components": [{"type": "Engine.RectTransform", "sizeDelta": [40, 0]}]}]})")
                       ->GetComponent<Slider>();
    RunLua("root:GetComponent('SliderEx'):Add(owner, report)");
    Step();
    // The value 15 lies a quarter of the way from 10 to 30, and a quarter of 200 is 50.
    EXPECT_FLOAT_EQ(slider->GetFillRect()->GetRect().width, 50);

    // A press at 102 gives 10 + 20 x 102 / 200 = 20.2, rounded to 20, which centres the handle at
    // 100.
    Click({102, 10});
    // The press at 115 is on the handle, which spans 80 to 120, so it does not jump; the offset of
    // 15 is kept instead. The moves to 165, 215, 265 and 315 put the handle at 150, 200 and then
    // beyond the end, giving 25 and 30. Staying at 30 is not reported again.
    Drag({115, 10}, {315, 10}, 4);
    EXPECT_THAT(TakeNotes(), ElementsAre("owner 20", "owner 25", "owner 30"));
    EXPECT_FLOAT_EQ(slider->GetHandleRect()->GetPosition().x, 200);

    // Reversed, a press at 150 is 50 from the start, a quarter of the range, hence 15.
    slider->SetDirection(SlideDirection::RightToLeft);
    Click({150, 10});
    // 0/0 is not a number; it must be dropped without a report, leaving the handle where it was.
    RunLua("root:GetComponent('SliderEx').value = 0/0");
    EXPECT_THAT(TakeNotes(), ElementsAre("owner 15"));
    EXPECT_FLOAT_EQ(slider->GetHandleRect()->GetPosition().x, 150);
}

TEST_F(ControlsTest, AScrollbarPagesAndDrags) {
    auto* bar = AddControl<ScrollbarEx>("bar", {0, 0, 20, 500});
    bar->SetHandleRect(AddRect("Handle", {}, bar));
    RunLua("bar.direction = 'BottomToTop' bar:Add(owner, report)");
    Step();
    // The handle is 100 high and so has 400 to travel. A press beyond it moves it by one handle
    // length, 100 / 400 = 0.25, and not to the pointer.
    Click({10, 450});
    // The handle now spans 100 to 200, so the press at 110 grabs it, and moving by 200 adds 200 /
    // 400 = 0.5.
    Drag({10, 110}, {10, 310}, 1);
    // Six steps are five intervals of 0.2, so 0.75 snaps to 0.8 and is reported. The handle's
    // bottom edge is then at 0.8 x 400 = 320.
    RunLua("bar.numberOfSteps = 6");
    EXPECT_THAT(TakeNotes(), ElementsAre("owner 0.25", "owner 0.75", "owner 0.8"));
    EXPECT_NEAR(bar->GetHandleRect()->GetWorldCorners()[0].y, 320, 0.01);
}

TEST_F(ControlsTest, ADropdownListsItsOptionsOnTopAndReportsTheChoice) {
    const testing::OffscreenScreen screen(240, 200);
    Dropdown* dropdown = ShowDropdown(150);
    // This button comes later among the siblings and covers the area of the list, so it would take
    // the clicks and hide the rows if the list were not raised above it.
    AddControl<ButtonEx>("later", {0, 0, 240, 140})->SetColor(Color::Gray);
    RunLua("later:Add(owner, report)");
    EXPECT_EQ(dropdown->captionText->GetText(), "Middle");

    Click({100, 165});
    screen.Save("Dropdown");
    // The red mark is on the middle row, the current value; the first row shows its plain
    // background at the same x.
    EXPECT_THAT(screen.Pixel(160, 101), LooksLike(Color::Red));
    EXPECT_THAT(screen.Pixel(160, 131), LooksLike(Color32(0x30, 0x50, 0x30)));
    Click({100, 70});
    EXPECT_THAT(TakeNotes(), ElementsAre("owner 2"));
    EXPECT_EQ(dropdown->captionText->GetText(), "High");
    EXPECT_FALSE(dropdown->IsExpanded());

    Click({100, 165});
    // This point is outside the list but on the later button. The click closes the list and goes
    // no further, so the button reports nothing.
    Click({220, 20});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

// There is no room below y = 0, so the list stands on the control's top edge at 30. Two options
// need 68, which puts B, the lower row, between 34 and 64.
TEST_F(ControlsTest, ADropdownAtTheBottomOpensUpwards) {
    Dropdown* dropdown = ShowDropdown(0);
    RunLua("local list = root:GetComponent('DropdownEx') list:ClearOptions() list:AddOptions({'A', 'B'})");
    Click({100, 15});
    Click({100, 45});
    EXPECT_THAT(TakeNotes(), ElementsAre("owner 1"));
    EXPECT_EQ(dropdown->captionText->GetText(), "B");
}

// The factors multiply the scale the object had before the first step. Pressing gives 2 x 1.2 =
// 2.4, and after the release the pointer is still over the control, so hover gives (3, 2, 2).
TEST_F(ControlsTest, ButtonScaleGrowsOnAPressAndSnapsBackWhenDisabled) {
    auto* effect = AddControl<ButtonScale>("effect", {0, 0, 100, 100});
    Transform& transform = *effect->GetTransform();
    transform.SetLocalScale({2, 2, 2});
    effect->hover = {1.5f, 1, 1};
    Step();
    MouseDown({50, 50});
    Advance(0.2);
    EXPECT_TRUE(Near(transform.GetLocalScale(), {2.4f, 2.4f, 2.4f}));
    MouseUp({50, 50});
    Advance(0.2);
    EXPECT_TRUE(Near(transform.GetLocalScale(), {3, 2, 2}));

    MouseDown({50, 50});
    // Disabling in mid-press must restore the original scale, as no release will be handled to do
    // it.
    effect->SetEnabled(false);
    Advance(0.2);
    EXPECT_TRUE(Near(transform.GetLocalScale(), {2, 2, 2}));
}

// The scale runs from 1 to 3 in 0.5 seconds: 2 after 0.25, 3 after 0.5, and it stays at 3 after
// that. The child is still read after the third tick, so its destruction must be deferred; it is
// gone after one more step.
TEST_F(ControlsTest, ToggleDataDestroysItsChildOnlyAfterItsTime) {
    const Handle child = GameObject::Create()->GetTransform();
    ToggleData fade(child.get(), 0.5f, 1, 3);
    for (const float expected : {2, 3, 3}) {
        Engine::Current().Step(0.25);
        fade.Tick();
        EXPECT_FLOAT_EQ(child->GetLocalScale().z, expected);
    }
    Step();
    EXPECT_FALSE(child);
}

}  // namespace
}  // namespace zorva::ui
