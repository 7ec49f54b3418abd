/*
 * Checks how the resolution turns with the orientation and scales with the display.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "engine/device/Screen.h"

namespace zorva::engine {
namespace {

TEST(ScreenTest, TheResolutionFollowsTheOrientationAndKeepsItsShareOfTheWindow) {
    Screen::Reset(1080, 2400);
    EXPECT_EQ(Screen::GetOrientation(), ScreenOrientation::Portrait);
    Screen::autorotateToPortrait = Screen::autorotateToPortraitUpsideDown = false;
    EXPECT_EQ(Screen::GetSize(), Vector2(2400, 1080));
    EXPECT_EQ(Screen::GetOrientation(), ScreenOrientation::LandscapeLeft);

    // The window is 2400 by 1080 here, so this is half of it. A display of 2000 by 1000 then gives
    // 1000 by 500, and portrait swaps the sides.
    Screen::SetResolution(1200, 540, false);
    Screen::SetDisplaySize(2000, 1000);
    EXPECT_EQ(Screen::GetSize(), Vector2(1000, 500));
    Screen::SetOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::GetSize(), Vector2(500, 1000));
    EXPECT_THROW(Screen::SetResolution(0, 100, false), ArgumentError);
    Screen::Reset();
}

}  // namespace
}  // namespace zorva::engine
