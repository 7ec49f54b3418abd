/*
 * Feeds mouse and touch input to the touch manager and checks which finger events reach Lua
 * handlers, and in what order. One button covers the lower left corner, so a position decides
 * whether a finger is over the UI. Handlers write the event's name as a note. Some events depend
 * on elapsed time, so the order test advances the clock before it reads the notes.
 */
#include "tests/ui/widgets/support/WidgetTest.h"
#include "ui/widgets/controls/ButtonEx.h"
#include "ui/widgets/controls/TouchManager.h"

namespace zorva::ui {
namespace {

using engine::PointerAction;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TouchManagerTest : public testing::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        AddControl<ButtonEx>("button", {0, 0, 100, 100});
        RunLua(R"(
            TouchManager.Init()
            hub = TouchManager.Instance
            function listen(...)
                for _, name in ipairs({...}) do hub:AddEventLua(eTouchEventType[name], function() note(name) end) end
            end
        )");
        Step();
    }
};

TEST_F(TouchManagerTest, FingersRaiseTheirEventsInOrder) {
    RunLua("listen('Down', 'Up', 'Tap', 'Swipe', 'Old', 'Expired', 'Inactive')");
    // Waiting 0.4 seconds is enough for a held finger to become old and for a released one to
    // expire.
    const auto settled = [this] {
        Advance(0.4);
        return Join(TakeNotes(), " ");
    };
    Click({300, 300});
    EXPECT_EQ(settled(), "Down Up Tap Inactive Expired");
    // Moving 200 pixels before the release turns the tap into a swipe.
    Drag({300, 300}, {500, 300}, 2);
    EXPECT_EQ(settled(), "Down Up Swipe Inactive Expired");
    Touch(1, PointerAction::Down, {300, 300});
    EXPECT_EQ(settled(), "Down Old");
    // An old finger is released without a tap.
    Touch(1, PointerAction::Up, {300, 300});
    EXPECT_EQ(settled(), "Up Inactive Expired");

    RunLua("TouchManager.Disable()");
    Click({300, 300});
    EXPECT_EQ(settled(), "");
    RunLua("TouchManager.Enable() hub:AddEventLua(2, function(finger) note(finger.tapCount) end)");
    Click({300, 300});
    // The second tap follows without a wait and only 5 pixels away, so it continues the count of
    // the first.
    Click({305, 300});
    EXPECT_THAT(settled(), ::testing::StartsWith("Down Up Tap 1 Inactive Down Up Tap 2"));
}

TEST_F(TouchManagerTest, OnlyFingersOffTheUIAreSeen) {
    RunLua("listen('Down', 'Up', 'Tap', 'Update', 'Inactive')");
    // The finger starts off the button and ends on it, so its release raises neither Up nor
    // Inactive.
    Drag({120, 50}, {90, 50}, 1);
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("Down", "Update"));

    // The button hides itself on the click, yet the finger that pressed it must not be taken for
    // one off the UI.
    RunLua("button:Add({}, function(_, go) go:SetActive(false) end)");
    Touch(1, PointerAction::Down, {50, 50});
    Touch(1, PointerAction::Up, {50, 50});
    Step();
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

// Typed handlers run first, once per registration. Among script functions the 1 returned by once
// does not consume the event, but true does, so the last function is not reached. A nil handler
// and an unknown event number are ignored, and an error does not stop the others.
TEST_F(TouchManagerTest, TypedHandlersComeFirstAndOnlyTrueConsumesAmongScriptFunctions) {
    RunLua(R"(
        function typed() note("typed") return consume end
        function once() note("once") hub:RemoveEventLua(2, once) return 1 end
        hub:AddEventLua(2, once)
        hub:AddEventLua(2, nil)
        hub:AddEventLua(2, function() error("broken") end)
        hub:AddEventLua(2, function(finger) note(finger.screenPosition.x) return true end)
        hub:AddEventLua(2, function() note("never") end)
        hub:AddEvent(2, typed)
        hub:AddEvent(2, typed)
        hub:RemoveEventLua(99, once)
    )");
    Click({300, 300});
    EXPECT_THAT(TakeNotes(), ElementsAre("typed", "typed", "once", "300"));
    // Removal takes away one of the two registrations.
    RunLua("hub:RemoveEvent(2, typed)");
    Click({300, 300});
    EXPECT_THAT(TakeNotes(), ElementsAre("typed", "300"));
    // For a typed handler 1 counts as true, so the event stops there.
    RunLua("consume = 1");
    Click({300, 300});
    EXPECT_THAT(TakeNotes(), ElementsAre("typed"));
    // The failing function was reached by the first two clicks only.
    EXPECT_EQ(TakeScriptErrors().size(), 2u);
}

TEST_F(TouchManagerTest, AGestureHasAllFingersEvenThoseOverUI) {
    Touch(1, PointerAction::Down, {50, 50});
    Touch(2, PointerAction::Down, {150, 50});
    RunLua(R"(
        hub:AddGestureEventLua(function(fingers)
            note(Engine.Gesture.GetPinchScale(fingers), math.floor(Engine.Gesture.GetTwistDegrees(fingers) + 0.5))
        end)
        hub:AddGestureEvent(function(fingers) note(fingers.Count) end)
    )");
    // The fingers were 100 apart side by side and are now 200 apart, one above the other: a scale
    // of 2 and a turn of 90 degrees. The typed handler notes its count first although it was added
    // last.
    Touch(2, PointerAction::Move, {50, 250});
    EXPECT_THAT(TakeNotes(), ElementsAre("2", "2 90"));
}

}  // namespace
}  // namespace zorva::ui
