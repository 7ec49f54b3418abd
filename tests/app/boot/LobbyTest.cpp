/*
 * Launches the client, waits for the lobby, lets one second settle and then requires three seconds
 * without an allocation.
 */
#include "tests/app/boot/support/SampleTest.h"
#include "tests/support/AllocationCounter.h"

namespace zorva::testing {
namespace {

using LobbyThreadTest = SampleTest;

TEST_F(LobbyThreadTest, AnIdleFrameAllocatesNothing) {
    Launch();
    AwaitLobby();
    Advance(1);

    const AllocationCounter allocations;
    Advance(3);
    EXPECT_EQ(allocations.Count(), 0u);
}

}  // namespace
}  // namespace zorva::testing
