/*
 * Tests the corpus from seed to text line and back. Battles are played live, written, read and
 * replayed through both checks, which must accept true records and report altered ones. Further
 * tests cover repeated play on one host, the checksums by frame and the refusal of broken lines.
 */
#include <gmock/gmock.h>

#include <set>

#include "tests/battle/corpus/Corpus.h"

namespace zorva::battle::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Optional;

class CorpusTest : public ::testing::Test {
protected:
    // Built anew for each test, so battles share pools and guids only within one test.
    SampleHost host;
};

TEST_F(CorpusTest, SeedsGiveVariedBattlesThatReplayFromTheirLines) {
    std::set<int> levels;
    bool hasOddAttribute = false;
    for (int seed = 1; seed <= 12; ++seed) {
        const CorpusBattle played = CorpusBattle::Play(host, seed);
        // The checks below work on the battle read back, so they also prove that the line holds
        // all a replay needs.
        const CorpusBattle read = CorpusBattle::FromLine(played.ToLine());
        EXPECT_EQ(read.ToLine(), played.ToLine());
        EXPECT_NE(read.outcome.result, BattleResultType::NOT_OVER) << seed;
        EXPECT_EQ(CheckVerified(host, read), std::nullopt) << seed;
        EXPECT_EQ(CheckPlayedAgain(host, read), std::nullopt) << seed;

        levels.insert(played.level);
        // An attack of 2345 leaves 45 and counts; 2300 would not.
        for (const Hero& hero : CorpusPlan::Of(host, seed).heroes) hasOddAttribute |= hero.attack % 100 != 0;
    }
    EXPECT_GE(levels.size(), 4u);
    EXPECT_TRUE(hasOddAttribute);
}

// A battle leaves nothing to the next one on the same environment: its pools, guids and speed.
TEST_F(CorpusTest, ABattlePlayedAgainOnTheSameHostIsTheSame) {
    for (int seed = 1; seed <= 40; ++seed) {
        const CorpusBattle first = CorpusBattle::Play(host, seed);
        EXPECT_EQ(CorpusBattle::Play(host, seed).ToLine(), first.ToLine()) << seed;
    }
}

TEST_F(CorpusTest, TheCheckersSeeAChangedRecordOrReport) {
    const CorpusBattle played = CorpusBattle::Play(host, 3);

    CorpusBattle otherChecksum = played;
    // The replay computes its own checksum from the unchanged report, so the altered record no
    // longer matches.
    ++otherChecksum.outcome.checksum;
    EXPECT_THAT(CheckVerified(host, otherChecksum), Optional(HasSubstr("verified as")));

    CorpusBattle otherSeed = played;
    otherSeed.seed = 4;
    EXPECT_NE(CheckPlayedAgain(host, otherSeed), std::nullopt);

    CorpusBattle otherScore = played;
    // The outcome still agrees, so the check gets as far as the score, where "1#12" would have
    // become "1#120".
    otherScore.score += "0";
    EXPECT_THAT(CheckPlayedAgain(host, otherScore), Optional(HasSubstr("score")));
}

TEST_F(CorpusTest, TheFramesOfAReplayCarryTheRunningChecksum) {
    const CorpusBattle played = CorpusBattle::Play(host, 5);
    const auto frames = FrameChecksums(host, played);
    ASSERT_FALSE(frames.empty());
    // The last frame entered bears the number of frames in the outcome.
    EXPECT_EQ(frames.back().first, played.outcome.frames);
    EXPECT_NE(frames.back().second, frames.front().second);
}

TEST(CorpusLineTest, RefusesMalformedLines) {
    for (const char* line :
         {"", "1 2 3", "1 2 -1 0 0 0 0 0 0 - 0", "1 2 -1 0 0 0 0 0 0 - zz", "x 2 -1 0 0 0 0 0 0 - 00"}) {
        EXPECT_THROW(CorpusBattle::FromLine(line), Error) << line;
    }
}

}  // namespace
}  // namespace zorva::battle::testing
