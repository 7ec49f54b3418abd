/*
 * Runs the small diagnostic parts against a stepped test client and checks the figures they show
 * or keep.
 */
#include <gmock/gmock.h>

#include "app/boot/diagnostics/ClientProfiler.h"
#include "app/boot/diagnostics/FrameRateMeter.h"
#include "app/boot/diagnostics/Overlays.h"
#include "app/boot/diagnostics/TestScenes.h"
#include "tests/app/boot/support/ClientTest.h"

namespace zorva::testing {
namespace {

using namespace engine;
using namespace ::testing;
using DiagnosticsTest = ClientTest;

TEST_F(DiagnosticsTest, TheMetersMeasureThirtyFramesASecond) {
    const auto* view = Spawn<FpsView>();
    FrameRateMeter meter;
    for (int frame = 0; frame < 50; ++frame) {
        Step();
        meter.CountFrame();
    }
    // The view's text may be either figure, while the meter has to come within 0.01 of 30.
    EXPECT_THAT(view->Text(), AnyOf("FPS:30", "FPS:32"));
    EXPECT_NEAR(meter.GetFps(), 30, 0.01);
}

TEST_F(DiagnosticsTest, TheMemoryOverlayPrefersTheNativeFigures) {
    const auto* withoutBridge = Spawn<Debugger>();
    Step();
    // Before Boot the overlay falls back to the Mono figures. MatchesRegex compares the whole
    // text, so no native figure may stand beside them.
    EXPECT_THAT(withoutBridge->Text(), MatchesRegex("MonoUsed:[0-9]+M\nAllMemory:.*\nMAX!!!!:[0-9]+M\n"));
    Boot();
    const auto* withBridge = Spawn<Debugger>();
    Step();
    EXPECT_THAT(withBridge->Text(), MatchesRegex("totalpps:[0-9]+\ndalvikPss:[0-9]+"));
}

TEST_F(DiagnosticsTest, TheProfilersDepthNeverGoesBelowZero) {
    // The first EndSample comes at depth 0 and changes nothing, the three begins raise the depth
    // to 3 and the last end leaves 2. Had it fallen to -1, the result would be 1.
    Boot(R"(
        ClientProfiler.EndSample()
        ClientProfiler.BeginSample(4); ClientProfiler.BeginSample("draw"); ClientProfiler.BeginSample(4, nil)
        ClientProfiler.EndSample())");
    EXPECT_EQ(ClientProfiler::Depth(), 2);
}

TEST_F(DiagnosticsTest, TestSettingsAreFoundOnAnInactiveObject) {
    EXPECT_FALSE(TestBattleCS::Instance());
    InstantiateJson(R"({"active": false, "components": [{"type": "TestBattleCS", "ForceBattleID": 9}]})");
    EXPECT_EQ(Require(TestBattleCS::Instance()).ForceBattleID, 9);
}

}  // namespace
}  // namespace zorva::testing
