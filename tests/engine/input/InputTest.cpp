/*
 * Queues mouse, touch, key, text and wheel events, runs a frame with Step, and checks what Input
 * then reports. Posted events take effect at the next Step, so a test posts everything a frame
 * should see before it looks. Mouse and touch share one list of fingers, and a finger can also
 * answer the mouse queries. Later expectations build on what earlier frames of the same test left
 * held.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "tests/engine/support/EngineTest.h"

namespace zorva::engine {
namespace {

using enum PointerAction;
using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::IsEmpty;

class InputTest : public testing::EngineTest {
protected:
    std::vector<Touch> NextFingers() {
        Step();
        return {Input::GetFingers().begin(), Input::GetFingers().end()};
    }
};

TEST_F(InputTest, AClickWithinOneFrameIsAFingerThatPressesAndThenReleases) {
    // No button is down yet, so this move makes no finger and adds nothing to the delta of the
    // press.
    Input::PostMouse(Move, {1, 1});
    Input::PostMouse(Down, {10, 20});
    Input::PostMouse(Move, {12, 20});
    Input::PostMouse(Up, {15, 20});
    EXPECT_THAT(NextFingers(),
                ElementsAre(FieldsAre(Input::MouseFinger, TouchPhase::Began, Vector2(10, 20), Vector2())));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::GetTouchCount(), 0);
    // The release is held back a frame so that the press can be seen first. Its delta covers both
    // moves: 15 - 10 = 5.
    EXPECT_THAT(NextFingers(),
                ElementsAre(FieldsAre(Input::MouseFinger, TouchPhase::Ended, Vector2(15, 20), Vector2(5, 0))));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_THAT(NextFingers(), IsEmpty());
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, FingersKeepTheirOrderAndTheFirstStandsInForTheMouse) {
    Input::PostTouch(4, Down, {10, 10});
    Input::PostTouch(2, Down, {50, 50});
    // Finger 9 never went down, so its release is dropped.
    Input::PostTouch(9, Up, {0, 0});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::GetMousePosition(), Vector2(10, 10));

    // Moves of one frame merge into one: 55 - 50 = 5.
    Input::PostTouch(2, Move, {52, 50});
    Input::PostTouch(2, Move, {55, 50});
    EXPECT_THAT(NextFingers(), ElementsAre(FieldsAre(4, TouchPhase::Stationary, Vector2(10, 10), Vector2()),
                                           FieldsAre(2, TouchPhase::Moved, Vector2(55, 50), Vector2(5, 0))));
    Input::PostTouch(4, Up, {10, 10});
    Step();
    // Finger 2 still holds the button, which comes up only when that last finger goes.
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::PostTouch(2, Cancel, {55, 50});
    EXPECT_THAT(NextFingers(), ElementsAre(FieldsAre(2, TouchPhase::Canceled, Vector2(55, 50), Vector2())));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_THROW(Input::GetTouch(1), IndexError);
}

TEST_F(InputTest, KeysTextAndTheWheelLastOneFrame) {
    Input::PostComposition("ni");
    Input::PostText("你");
    Input::PostKey(KeyCode::LeftShift, true);
    Input::PostKey(KeyCode::Escape, true);
    Input::PostKey(KeyCode::Escape, false);
    Input::PostWheel({0, 1});
    Input::PostWheel({0, 2});
    Step();
    EXPECT_THAT(Input::GetKeystrokes(), ElementsAre(FieldsAre(KeyCode::None, false, false, "你"),
                                                    FieldsAre(KeyCode::LeftShift, true, false, ""),
                                                    FieldsAre(KeyCode::Escape, true, false, "")));
    EXPECT_EQ(Input::GetCompositionString(), "");
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape) && Input::GetKeyUp(KeyCode::Escape));
    // Wheel steps of one frame add up, at a tenth each: (1 + 2) * 0.1.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.3f);

    Input::PostKey(KeyCode::LeftShift, true);  // A repeat.
    Step();
    // A repeat is a keystroke again, but not a new press.
    EXPECT_EQ(Input::GetKeystrokes().size(), 1u);
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftShift));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftShift) || Input::GetKeyUp(KeyCode::Escape));
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);
}

}  // namespace
}  // namespace zorva::engine
