/*
 * Plays events through SDL's disk driver, which writes to a file what a speaker would get, and
 * reads the newest sample back to learn how loud the sound is. A bank has to be loaded before its
 * events can be posted. Playing goes on while the engine is stepped, so the tests wait for a level
 * or a result instead of expecting it at once.
 */
#include <cstring>

#include "engine/audio/SoundEngine.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/engine/support/SoundBanks.h"

namespace zorva::engine {
namespace {

using testing::ToneBank;
using testing::ToneLevel;

class SoundTest : public testing::EngineTest {
protected:
    SoundTest() {
        // This must be set before a test first asks for the SoundEngine, because SDL reads it when
        // audio starts.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", storage.Path("speaker.raw").c_str(), 1);
    }

    /// Waits until the newest sample that the speaker got has about this value.
    bool Hears(int level) {
        return StepUntil([&] {
            const std::string played = storage.Read("speaker.raw");
            int16_t sample = 0;
            // At first the file may not hold a whole sample yet.
            if (played.size() < sizeof sample) return false;
            std::memcpy(&sample, &played[played.size() - sizeof sample], sizeof sample);
            return std::abs(sample - level) <= 1;
        });
    }

    const std::string bank = storage.Write("Main.bnk", ToneBank(R"({
        "Click": {"sound": "tone.wav"},
        "Music": {"sound": "tone.wav", "loop": true, "volume": 0.5, "volumeParameter": "MusicVolume"}})"));
};

TEST_F(SoundTest, AnEventSoundsAtItsVolumeUntilItIsStopped) {
    SoundEngine& sound = SoundEngine::Current();
    GameObject* object = GameObject::Create();
    EXPECT_EQ(sound.PostEvent("Music", object), 0u);
    ASSERT_EQ(sound.LoadBank(bank), BankResult::Success);

    const auto music = sound.PostEvent("Music", object);
    EXPECT_TRUE(Hears(ToneLevel / 2));
    // The value goes from 100 to 50 within a second, for this object only, so it is 75 halfway. In
    // the end the event's volume of 0.5 and the parameter's 0.5 leave a quarter of the tone.
    sound.SetParameter("MusicVolume", 50, object, 1);
    Advance(0.5);
    EXPECT_NEAR(sound.GetParameter("MusicVolume", object), 75, 0.01);
    EXPECT_EQ(sound.GetParameter("MusicVolume", nullptr), 100);
    EXPECT_TRUE(Hears(ToneLevel / 4));

    sound.Stop(music);
    EXPECT_TRUE(Hears(0));
}

TEST_F(SoundTest, ManySoundsDisplaceEachOtherButNotALoop) {
    SoundEngine& sound = SoundEngine::Current();
    sound.LoadBank(bank);
    const auto music = sound.PostEvent("Music", nullptr);
    const auto first = sound.PostEvent("Click", nullptr);
    auto last = first;
    // These are more clicks than may sound at once, so the first one gives way, while the loop,
    // which is older still, goes on.
    for (int i = 0; i < 100; ++i) last = sound.PostEvent("Click", nullptr);
    EXPECT_FALSE(sound.IsPlaying(first));
    EXPECT_TRUE(StepUntil([&] { return !sound.IsPlaying(last); }));
    EXPECT_TRUE(sound.IsPlaying(music));
}

TEST_F(SoundTest, LoadsReportTheirResultsInOrderEvenWithoutADevice) {
    // There is no such driver, so no device opens. Banks still load, and an event still gets an id
    // other than 0.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    const std::string damaged = storage.Write("Damaged.bnk", storage.Read("Main.bnk").substr(0, 100));
    std::vector<BankResult> results;
    for (const std::string& path : {bank, bank, damaged, storage.Path("None.bnk")}) {
        SoundEngine::Current().LoadBankAsync(path, [&](BankResult result) { results.push_back(result); });
    }
    ASSERT_TRUE(StepUntil([&] { return results.size() == 4; }));
    using enum BankResult;
    EXPECT_EQ(results, (std::vector{Success, BankAlreadyLoaded, InvalidFile, FileNotFound}));
    EXPECT_NE(SoundEngine::Current().PostEvent("Click", nullptr), 0u);
    EXPECT_THROW(ToneBank(R"({"Click": {"sound": "other.wav"}})"), FormatError);
}

}  // namespace
}  // namespace zorva::engine
