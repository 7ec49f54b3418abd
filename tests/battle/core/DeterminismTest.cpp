/*
 * Checks that a battle is fully determined by its level, heroes, seed and inputs. A battle is
 * played live, its report is serialized, and the report is replayed or verified to an outcome that
 * must equal the live one, checksum included. Other tests disturb what must not matter, such as
 * host step lengths, pauses, other battles and threads, and expect the same report bytes. Forged
 * or broken reports show what verification ignores and what it rejects.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "battle/core/TDTaskMgr.h"
#include "battle/core/XRandomUtil.h"
#include "battle/core/report/VerifyData.h"
#include "battle/units/base/BaseEntity.h"
#include "tests/battle/support/Battlefield.h"
#include "tests/support/AllocationCounter.h"

namespace zorva::battle::testing {
namespace {

constexpr int Busy = 1;

struct Determinism : ::testing::Test {
    Determinism() { host.BusyLevel(Busy); }

    // Plays the busy level to its report on a new battle, so two calls with one seed must give
    // equal bytes.
    ByteArray BusyReport(int seed = 7) {
        TestBattle battle(host, Busy, FieldHost::AllHeroes(), seed);
        PlayBusyLevel(battle);
        return battle.Report();
    }

    FieldHost host;
    const Value heroes = HeroTable(FieldHost::AllHeroes());
};

// Decodes the report, lets the change edit the body and encodes it again; the given report stays
// as it was.
template <class Change>
ByteArray Altered(const ByteArray& report, Change change) {
    VerifyList body;
    body.Deserialize(report);
    change(body);
    return body.Serialize();
}

TEST_F(Determinism, ReplayAndVerificationAgreeWithTheLiveBattle) {
    TestBattle live(host, Busy, FieldHost::AllHeroes(), 7);
    const Outcome outcome = PlayBusyLevel(live);
    EXPECT_EQ(outcome.result, BattleResultType::VECTORY);
    EXPECT_EQ(outcome.killCount, 13);
    std::set<ClientReportActionType> kinds;
    for (const auto& operation : live.Data().m_verifyData->verifyList.list) kinds.insert(operation->type);
    // The level must make use of five kinds of operation, or the comparisons below would cover
    // less than they seem to.
    EXPECT_EQ(kinds.size(), 5u);

    const ByteArray report = live.Report();
    EXPECT_EQ(Replay(host, report, heroes), outcome);
    EXPECT_EQ(Verify(host, report, heroes), outcome);
    EXPECT_EQ(Verify(host, report), outcome) << "these attributes survive the report's rounding";

    // The counterproof: a seed one higher, or a second operation one frame later, must show in the
    // checksum. Without it a constant checksum would pass the checks above.
    const ByteArray reseeded = Altered(report, [](VerifyList& body) { ++body.randomSeek; });
    const ByteArray delayed = Altered(report, [](VerifyList& body) { ++body.list[1]->currentFrame; });
    EXPECT_NE(Verify(host, reseeded).checksum, outcome.checksum);
    EXPECT_NE(Verify(host, delayed).checksum, outcome.checksum);
}

TEST_F(Determinism, OperationsRunByFrameWhateverTheirOrderInTheReport) {
    const ByteArray report = BusyReport();
    // Each operation carries its frame with it, so only the places in the list change.
    const ByteArray swapped = Altered(report, [](VerifyList& body) { std::swap(body.list.front(), body.list.back()); });
    EXPECT_EQ(Verify(host, swapped), Verify(host, report));
}

TEST_F(Determinism, HostStepsSpeedAndPausesLeaveTheReportAlone) {
    // A long host step runs several logic frames, so inputs go in before frames that every pace stops at.
    const auto play = [&](const std::vector<float>& steps, int speedIndex, bool pauses) {
        TestBattle battle(host, Busy, FieldHost::AllHeroes(), 7);
        battle.Start().facade.SwitchSpeed(speedIndex);
        int nextInput = 1;
        for (size_t i = 0; battle.facade.CheckIsWin() == BattleResultType::NOT_OVER; ++i) {
            const int frame = battle.Data().CurLogicFrame;
            if (frame == nextInput) {
                QueueBusyInputs(battle);
                // Inputs fall on frames 1, 10, 20 and so on to 90, then on 99, 149 and every fifty
                // frames after that.
                nextInput = frame < 90 ? (frame / 10 + 1) * 10 : frame + (frame == 90 ? 9 : 50);
            }
            // On rounds 3, 10, 17 and so on, ten seconds pass while paused; they must neither run
            // frames nor be made up for after the resume.
            if (pauses && i % 7 == 3) {
                battle.facade.Pause();
                battle.facade.Update(10);
                battle.facade.Resume();
            }
            // Close to the next input the host takes short steps. A long one could jump over that
            // frame, and as the input frame moves on only at an exact match, no further inputs
            // would be given.
            battle.facade.Update(nextInput - frame <= 5 ? 1.0f / 60 : steps[i % steps.size()]);
        }
        return battle.Report();
    };
    const ByteArray expected = play({1.0f / 60}, 1, false);
    VerifyList body;
    body.Deserialize(expected);
    // Makes sure that the reports compared below hold a fair number of inputs.
    EXPECT_GT(body.list.size(), 8u);
    EXPECT_EQ(play({1.0f / 7}, 1, false), expected);
    EXPECT_EQ(play({0.001f, 0.25f, 0, 0.04f}, 1, false), expected);
    EXPECT_EQ(play({1.0f / 7}, 2, false), expected);
    EXPECT_EQ(play({1.0f / 60}, 1, true), expected);
}

TEST_F(Determinism, LoadingTablesInMidBattleDoesNotReachTheChecksum) {
    host.Level(2, R"("zombiesWavesTimeSpan": "1000")");
    TestBattle first(host, 2);
    first.RunToEnd();
    // Uses the same host, so tables that the first battle loaded on its way are there from the
    // beginning.
    TestBattle second(host, 2);
    second.RunToEnd();
    EXPECT_EQ(first.Report(), second.Report());
}

TEST_F(Determinism, OtherBattlesOnTheThreadLeaveTheReportAlone) {
    const ByteArray alone = BusyReport();
    BusyReport(8);
    EXPECT_EQ(BusyReport(), alone);

    TestBattle battle(host, Busy, FieldHost::AllHeroes(), 7);
    TestBattle other(host, Busy, FieldHost::AllHeroes(), 9);
    battle.Start();
    for (int frame = 0; battle.facade.CheckIsWin() == BattleResultType::NOT_OVER; ++frame) {
        // The second battle starts, runs and is destroyed between frames of the first, so any
        // state shared by way of the thread would leak into the report.
        if (frame == 20) other.Start();
        if (frame >= 20 && frame < 300) QueueBusyInputs(other.Step());
        if (frame == 300) other.facade.Destroy();
        QueueBusyInputs(battle);
        battle.Step();
    }
    EXPECT_EQ(battle.Report(), alone);

    // The same facade is set up again in the order it needs: destroy, load the level, then give
    // heroes and seed.
    battle.facade.Destroy();
    battle.facade.InitLevelData(Busy, false, true, false);
    battle.facade.SetEmbattleData(heroes, 7);
    PlayBusyLevel(battle);
    EXPECT_EQ(battle.Report(), alone) << "from a facade that was used before, and with a computer opponent";
}

TEST_F(Determinism, ThreadsVerifyGoodReportsAmongThrowingOnes) {
    // Level 2 sends a wave whose hero names an entity class that does not exist, so verifying a
    // report for it must throw.
    const auto addLevels = [](FieldHost& meadow) {
        meadow.Add("TDHero", R"({"id": 666, "tdHeroAttributeId": 666})");
        meadow.Add("TDHeroAttribute", R"({"id": 666, "heroEntity": "NoSuchClass"})");
        meadow.Add("TDWavesUnit", R"({"id": 9, "armyIds": "666", "zombiesBornRow": "1", "zombiesTimeSpan": "0"})");
        meadow.Level(2, R"("zombiesWaves": "3_9", "zombiesWavesTimeSpan": "100_2000")");
    };
    addLevels(host);
    const std::vector<ByteArray> good = {BusyReport(1), BusyReport(2)};
    const std::vector<Outcome> expected = {Verify(host, good[0]), Verify(host, good[1])};
    // One report is cut off after 40 bytes, the other is well formed but points to the broken
    // level.
    const std::vector<ByteArray> bad = {ByteArray(good[0].begin(), good[0].begin() + 40),
                                        Altered(good[0], [](VerifyList& body) { body.levelId = 2; })};

    FieldHost shared;  // The threads also race to load its tables.
    addLevels(shared.BusyLevel(Busy));
    // Declared after the data that the threads use, so they are joined before it is destroyed.
    std::vector<std::jthread> threads;
    for (size_t thread = 0; thread < 8; ++thread) {
        threads.emplace_back([&, thread] {
            // Each thread takes two rounds and so both indices: thread 3 runs rounds 3 and 4,
            // which pick 1 and then 0. A throwing verification comes right before a good one on
            // the same thread, so anything it left behind would spoil the outcome.
            for (size_t round = thread; round < thread + 2; ++round) {
                EXPECT_THROW(Verify(shared, bad[round % 2]), Error);
                EXPECT_EQ(Verify(shared, good[round % 2]), expected[round % 2]);
            }
        });
    }
}

TEST_F(Determinism, ARestartedEmbattlePhaseReportsOnlyTheLaterPlacements) {
    host.Level(2, R"("type": 2, "whetherFirstMs": 1, "zombiesWaves": "3_3", "zombiesWavesTimeSpan": "500_9000",
                     "initPlantsOrZombies": "1_0_2_105_0_0_20_1_0_2000_2")");
    TestBattle battle(host, 2, FieldHost::AllHeroes(), 5);
    // This draw moves the generator on; the reset must take it back to where it began.
    const int32_t firstDraw = battle.Data().Ramdoms->Next();
    battle.Place(FieldHost::Wall, 3, 3).Place(FieldHost::Wall, 3, 4).Place(FieldHost::Trap, 4, 4).Step();
    // One plant comes from the level and three are placed here.
    EXPECT_EQ(battle.Units(EntityType::Plant).size(), 4u) << "nothing cools in this phase";

    battle.facade.ResetEmbattle();
    EXPECT_EQ(battle.facade.GetHoneyNum(), 1000);
    // Draws from a copy, so the battle's own generator does not move.
    EXPECT_EQ(XRandomUtil(*battle.Data().Ramdoms).Next(), firstDraw);
    battle.Place(FieldHost::Stinger, 1, 1).Place(FieldHost::Stinger, 1, 2).Place(FieldHost::Trap, 4, 4).Step();
    std::vector<int> guids;
    for (const BaseEntity* plant : battle.Units(EntityType::Plant)) guids.push_back(plant->Guid);
    // The level's plant gets 0 again and the two stingers 1 and 2; numbering restarts with the
    // phase, while the trap is refused.
    EXPECT_EQ(guids, (std::vector{0, 1, 2})) << "the trap's use stays spent";

    battle.Start().Step(29).Place(FieldHost::Wall, 5, 0).Step(1).Place(FieldHost::Wall, 5, 0);
    const Outcome outcome = battle.RunToEnd();
    const auto& operations = battle.Data().m_verifyData->verifyList.list;
    // Two stingers and one of the two wall attempts; the placements from before the reset are
    // gone.
    ASSERT_EQ(operations.size(), 3u);
    // What is placed before the start is reported at frame 0.
    EXPECT_EQ(operations[1]->currentFrame, 0);
    EXPECT_NE(outcome.result, BattleResultType::NOT_OVER);
    EXPECT_EQ(Verify(host, battle.Report(), heroes), outcome);
    EXPECT_EQ(Replay(host, battle.Report(), heroes), outcome);
}

TEST_F(Determinism, HoneyIsCollectedOnlyFromHoney) {
    TestBattle live(host, Busy, FieldHost::AllHeroes(), 7);
    // The guid 0 belongs to no honey, so the request must not enter the report.
    live.Start().Step().facade.GetHoney("0");
    live.Step(2);
    EXPECT_TRUE(live.Data().m_verifyData->verifyList.list.empty());

    const ByteArray report = BusyReport();
    // Adds a collect operation at frame 20 that was never played and names no honey.
    const ByteArray forged = Altered(report, [](VerifyList& body) {
        body.list.push_back(VerifyList::AddOperate(ClientReportActionType::GetSum));
        body.list.back()->currentFrame = 20;
    });
    EXPECT_EQ(Verify(host, forged), Verify(host, report));
    TestBattle replay(host, forged, heroes);
    replay.RunToEnd();
    EXPECT_TRUE(replay.Commands(TDOpCommondConst::ReportHoneyMove, 0).empty());
    // Shows that real honey is still reported, so the empty result above means something.
    EXPECT_FALSE(replay.Commands(TDOpCommondConst::ReportHoneyMove).empty());
}

TEST_F(Determinism, ASteadyFrameAllocatesNothing) {
    // One zombie fights the plant, the other walks.
    host.Level(
        2, R"("initPlantsOrZombies": "1_1_2_101_1_0_300_1_0_0_0|2_2_2_10201_0_0_0_0_0_0_0|2_9_3_10201_0_0_0_0_0_0_0")");
    TestBattle battle(host, 2);
    // Warm-up: what the battle allocates once or grows at first is done before the counter starts.
    battle.Start().Step(90);
    // Commands that nobody pulls would pile up and allocate.
    battle.Data().taskMgr->discardsCommands = true;
    const Fix64 hp = battle.Units(EntityType::Zombie).at(0)->Hp();

    const zorva::testing::AllocationCounter allocations;
    battle.facade.Update(10);
    EXPECT_EQ(allocations.Count(), 0u);
    // Proves that the fight went on during the counted frames. It comes after the count is read,
    // so its own calls cannot disturb it.
    EXPECT_LT(battle.Units(EntityType::Zombie).at(0)->Hp(), hp);
}

}  // namespace
}  // namespace zorva::battle::testing
