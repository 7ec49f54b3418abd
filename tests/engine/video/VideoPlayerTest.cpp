/*
 * Checks which callbacks a video player makes, and in what order, as time is advanced by hand. The
 * fixture writes each callback into one list, which the tests compare whole, so an extra or
 * repeated call fails too.
 */
#include <gmock/gmock.h>

#include "engine/video/VideoPlayer.h"
#include "tests/engine/support/EngineTest.h"

namespace zorva::testing {
namespace {

using namespace engine;
using ::testing::ElementsAre;

class VideoPlayerTest : public EngineTest {
protected:
    VideoPlayerTest() {
        const auto noting = [this](const char* call) { return Callback([this, call] { calls.push_back(call); }); };
        player->OnResize = noting("resize");
        player->OnReady = noting("ready");
        player->OnVideoFirstFrameReady = noting("first frame");
        player->OnEnd = noting("end");
        player->OnVideoError = [this](int what, int extra) {
            // Both numbers are joined without a separator, so 1 and -1004 become "1-1004".
            calls.push_back(std::to_string(what) + std::to_string(extra));
        };
    }

    void LoadOneSecond() {
        player->Load(NewAsset<VideoClip>());
        // Load has to come first, as the length is set through the player's clip.
        player->clip->duration = 1;
    }

    VideoPlayer* player = Spawn<VideoPlayer>();
    std::vector<std::string> calls;
};

TEST_F(VideoPlayerTest, AClipEndsAfterItsLengthOfPlaying) {
    LoadOneSecond();
    Advance(0.5);
    player->Pause();
    // Paused time must not count towards the length.
    Advance(2);
    player->Play();
    Advance(0.5);
    EXPECT_THAT(calls, ElementsAre("resize", "ready", "first frame"));
    Advance(2);
    EXPECT_THAT(calls, ElementsAre("resize", "ready", "first frame", "end"));
}

TEST_F(VideoPlayerTest, AMissingClipIsOneErrorAndTheNextMayLoop) {
    Advance(1);
    player->loop = true;
    LoadOneSecond();
    // In 2.5 seconds the clip passes its end twice, at 1 and 2, without repeating the opening
    // calls.
    Advance(2.5);
    EXPECT_THAT(calls, ElementsAre("1-1004", "resize", "ready", "first frame", "end", "end"));
}

}  // namespace
}  // namespace zorva::testing
