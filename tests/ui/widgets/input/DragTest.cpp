/*
 * Drives scroll views, buttons, triggers, draggable items and tooltips with simulated mouse input
 * and checks where things end up and what the scripts were told. Input is posted through the
 * fixture, carried out frame by frame, and the Lua listeners record what they receive with note(),
 * which TakeNotes() hands over for comparison. The order of notes is therefore part of each
 * expectation. In the scroll tests the first move only begins the drag, so the content travels one
 * step less than the pointer does.
 */
#include "engine/ui/controls/Scrollbar.h"
#include "tests/ui/widgets/support/WidgetTest.h"
#include "ui/widgets/controls/ButtonEx.h"
#include "ui/widgets/controls/DragForwarders.h"
#include "ui/widgets/controls/ScrollRectEx.h"
#include "ui/widgets/controls/TouchManager.h"
#include "ui/widgets/controls/UGUIDragDropItem.h"
#include "ui/widgets/controls/UGUILuaToolTips.h"

namespace zorva::ui {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using MovementType = ScrollRect::MovementType;

class DragTest : public testing::WidgetTest {
protected:
    void TearDown() override {
        // This is static and holds a function of the test's script. Left in place, it would be
        // called by presses in later tests, after that script is gone.
        PublicPress::onPublicPressEvent = nullptr;
        WidgetTest::TearDown();
    }

    /// A view of 400 x 400 that shows the bottom-left corner of its content.
    ScrollRectEx* AddView(const std::string& name, Vector2 contentSize, Component* parent = nullptr) {
        // The name also serves as the Lua global through which the scripts reach the view.
        auto* view = AddControl<ScrollRectEx>(name, {0, 0, 400, 400}, parent);
        view->content = AddRect("Content", Rect({}, contentSize), view);
        // The content's width picks the single axis: wider than 400 scrolls sideways, anything
        // else up and down. Inertia is off so that positions after a drag are exact.
        view->horizontal = contentSize.x > 400;
        view->vertical = !view->horizontal;
        view->inertia = false;
        Step();
        return view;
    }

    // The distance scrolled away from the bottom-left corner. Content moves down or left as the
    // view goes up or right, hence the sign.
    static Vector2 Scrolled(const ScrollRect* view) { return -view->content->GetOffsetMin(); }
};

// The move to y = 100 begins the drag, so the pull counts from there: 300 - 100 = 200 past the
// end. The elastic view gives way by 0.55 * 200 = 110 put through 110 * 400 / (400 + 110), about
// 86. Unrestricted has to be the last case, since it leaves the content at -200 and the others
// start from 0.
TEST_F(DragTest, TheMovementTypeDecidesWhatHappensPastTheEnd) {
    ScrollRectEx* view = AddView("view", {400, 1000});
    const struct {
        MovementType type;
        float held, atRest;
    } cases[] = {{MovementType::Clamped, 0, 0},
                 {MovementType::Elastic, -110.0f * 400 / 510, 0},
                 {MovementType::Unrestricted, -200, -200}};
    for (const auto& each : cases) {
        view->movementType = each.type;
        MouseDown({100, 80});
        for (const float y : {100.0f, 300.0f}) MouseMove({150, y});
        EXPECT_NEAR(Scrolled(view).y, each.held, 0.01);
        MouseUp({150, 300});
        Advance(2);
        EXPECT_NEAR(Scrolled(view).y, each.atRest, 0.02);
        // The pointer also moved 50 sideways, which a vertical view ignores.
        EXPECT_EQ(Scrolled(view).x, 0);
    }
}

TEST_F(DragTest, AFlickCoastsToRestAndTheScrollbarAndTheWheelAgreeWithTheView) {
    ScrollRectEx* view = AddView("view", {400, 4000});
    view->inertia = true;
    view->verticalScrollbar = Add<Scrollbar>("Bar", {500, 0, 20, 400});
    // Five steps of 20, the first of which only begins the drag, carry the content by 80. Closing
    // a third of the gap to 600 on each of the four frames gives 600 * (1 - (2/3)^4) = 481.
    Drag({100, 300}, {100, 200}, 5);
    Advance(5);
    // Four steps at 600 a second leave it at 481, which decays with a time constant of half a second.
    EXPECT_NEAR(Scrolled(view).y, 80 + 481 / 2, 10);
    EXPECT_EQ(view->velocity, Vector2::Zero);
    // The handle covers the visible share, 400 / 4000, and its value is measured over the hidden
    // 3600.
    EXPECT_FLOAT_EQ(view->verticalScrollbar->GetSize(), 0.1f);
    EXPECT_FLOAT_EQ(view->verticalScrollbar->GetValue(), Scrolled(view).y / 3600);

    // Passing false keeps the functions added before, so both of them hear of the bar's change.
    RunLua("for i = 1, 2 do view:AddDrag({}, function(_, place) note(place.y) end, false) end");
    view->verticalScrollbar->SetValue(0.5f);
    Step(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("0.5", "0.5"));
    Input::PostWheel({0, -2});
    Step();
    // Half of 3600 is 1800, and two notches of the wheel take 40 each.
    EXPECT_NEAR(Scrolled(view).y, 1720, 0.01);
    view->ResetPosition();
    // Resetting shows the top of the content, which is the far end when measured from the bottom.
    EXPECT_NEAR(Scrolled(view).y, 3600, 0.01);
}

TEST_F(DragTest, ADragGoesOnFromWhereAScriptPutTheContentAndIsCancelledIfItFits) {
    ScrollRectEx* view = AddView("view", {400, 2000});
    RunLua(R"(view:AddOnBeginDrag({}, function() note("begin") end)
              view:AddOnEndDrag({}, function() note("end") end)
              view:AddOnDrag({}, function(_, event)
                  note(event.position.y)
                  if event.position.y == 250 then view.verticalNormalizedPosition = 0.5 end
              end))");
    Drag({100, 300}, {100, 200}, 2);
    // The script moves the content to half of 1600, 800, while the drag is under way. The last
    // step of 50 must add to that; a drag still counting from its old origin would put it back at
    // 50.
    EXPECT_NEAR(Scrolled(view).y, 850, 0.01);
    EXPECT_THAT(TakeNotes(), ElementsAre("begin", "250", "200", "end"));

    view->content->SetOffsets({0, 0}, {400, 400});
    view->IsCancelDragIfFits = true;
    Drag({100, 300}, {100, 100}, 2);
    // With content that fits, the begin call is withheld and nothing moves, yet the drag and end
    // calls still arrive.
    EXPECT_THAT(TakeNotes(), ElementsAre("200", "100", "end"));
    EXPECT_EQ(Scrolled(view), Vector2::Zero);
}

TEST_F(DragTest, AButtonInNestedViewsClicksOrDragsAlongOneAxis) {
    ScrollRectEx* outer = AddView("outer", {1000, 400});
    ScrollRectEx* inner = AddView("inner", {400, 1000}, outer->content.get());
    auto* row = Add<DragParentScrollRect>("Row", {0, 0, 400, 1000}, inner->content.get());
    AddControl<ButtonEx>("button", {0, 0, 400, 1000}, row);
    TouchManager::Init();
    PublicPress::onPublicPressEvent = Callback(RunLua("return function(_, isPress) note('press', isPress) end"));
    RunLua(R"(button:Add({name = "me"}, function(owner, object)
                  note(owner.name, object.name)
                  Engine.Object.DestroyImmediate(outer.gameObject)
              end)
              TouchManager.Instance:AddEventLua(eTouchEventType.Down, function() note("world") end))");
    Step();

    // Steps are (-8, -20). The view along the longer axis takes the four after the first, 4 * 20 =
    // 80, while the other one gets a single step of 8 before the drag is settled on one axis. The
    // next drag swaps the roles and adds to these positions.
    Drag({300, 300}, {260, 200}, 5);
    EXPECT_EQ(Scrolled(inner), Vector2(0, 80));
    EXPECT_EQ(Scrolled(outer), Vector2(8, 0));
    Drag({300, 300}, {200, 260}, 5);
    EXPECT_EQ(Scrolled(inner), Vector2(0, 88));
    EXPECT_EQ(Scrolled(outer), Vector2(88, 0));
    // Both drags report the press and its release, but the button's own function stays silent.
    EXPECT_THAT(TakeNotes(), ElementsAre("press true", "press false", "press true", "press false"));

    // The click's listener destroys the views while the click is being delivered. The second click
    // then meets no control and reaches the world listener, which had heard nothing while the
    // button lay under the pointer.
    Click({100, 100});
    Step();
    Click({100, 100});
    EXPECT_THAT(TakeNotes(), ElementsAre("press true", "press false", "me button", "world"));
}

TEST_F(DragTest, TriggersAndPointerEventsReportPressesAndDrags) {
    SetGlobal("one", AddPanel("one", {0, 0, 100, 100}));
    SetGlobal("two", AddPanel("two", {200, 0, 100, 100}));
    // addClick takes the place of onClick, so "plain" is not noted. A second DragEvent.Add on an
    // object replaces the first, and its functions come in the order drag, begin, end.
    RunLua(R"(local trigger = Zorva.UI.EventTriggerEx.Add(one, "extra")
              trigger.onClick = function() note("plain") end
              trigger.addClick = function(extra, object) note(extra, object.name) end
              trigger.onPress = function(_, isDown) note(isDown) end
              trigger.onDrag = function(_, delta) note(delta.x) end
              local function tell(what) return function(owner, object, event) note(what, owner, event.position.x) end end
              Zorva.UI.DragEvent.Add(two, 1, tell "old")
              Zorva.UI.DragEvent.Add(two, 2, tell "drag", tell "begin", tell "end")
              Zorva.UI.PressEvent.Add(two, 3, tell "down", tell "up"))");
    Step();
    Click({50, 50});
    Drag({10, 50}, {70, 50}, 2);
    // The click reports its release, while the press that turned into a drag reports none, only 30
    // for each step.
    EXPECT_THAT(TakeNotes(), ElementsAre("true", "false", "extra one", "true", "30", "30"));
    Drag({210, 50}, {250, 50}, 1);
    // The begin call already carries the position of the move that started the drag, and the
    // release comes before the end of the drag.
    EXPECT_THAT(TakeNotes(), ElementsAre("down 3 210", "begin 2 250", "drag 2 250", "up 3 250", "end 2 250"));
}

// While held, the item hangs under Layer_EFFECT and its centre follows the pointer. At x = 250 it
// is dropped on "other", which spans 200 to 300; at 900 there is nothing, so the script gets nil.
// Going round twice also shows that the item can be picked up again after it has flown back.
TEST_F(DragTest, ADraggedItemReportsWhatItLandsOnAndFliesBack) {
    canvas->SetName("UGUI_Root");
    RectTransform* bag = AddRect("Bag", {0, 0, 600, 200});
    RectTransform* layer = AddRect("Layer_EFFECT", {0, 0, 600, 200});
    Transform* item = AddControl<UGUIDragDropItem>("item", {0, 0, 100, 100}, bag)->GetTransform();
    AddControl<UGUIDragDropItem>("other", {200, 0, 100, 100}, bag);
    RunLua("item:SetLuaReleaseFunc(function(parent, target) note(parent.name, target and target.name) end)");
    Step();
    for (const float x : {250.0f, 900.0f}) {
        MouseDown({10, 10});
        MouseMove({x, 60});
        EXPECT_EQ(item->GetParent(), layer);
        EXPECT_EQ(item->GetPosition(), Vector3(x, 60, 0));
        MouseUp({x, 60});
        Advance(2);
        EXPECT_EQ(item->GetParent(), bag);
        EXPECT_EQ(item->GetPosition(), Vector3(50, 50, 0));
    }
    EXPECT_THAT(TakeNotes(), ElementsAre("Bag other", "Bag nil"));
    RunLua("item:SetLayer(10)");
    // Choosing a layer that does not exist is logged as an error and does not stop the script.
    EXPECT_THAT(TakeErrors(), ElementsAre("Layer_TIPS not exist!"));
}

TEST_F(DragTest, ATooltipMakesItsObjectClickableAndOpensTheScriptsTip) {
    // Stands in for the game's own manager and notes the tip it is asked to open. With nothing set
    // on the component, the description is a single line break.
    RunLua(R"(function Main.GetGamePublicManager()
                  return {OpenCommonToolTip = function(_, tip) note(tip.parent.name, tip.desc) end}
              end)");
    Add<UGUILuaToolTips>("Badge", {0, 0, 100, 100});
    Step();
    Click({50, 50});
    EXPECT_THAT(TakeNotes(), ElementsAre("Badge \n"));
}

}  // namespace
}  // namespace zorva::ui
