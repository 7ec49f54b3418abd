#include <gtest/gtest.h>

#include "battle/core/TDBattleInitReport.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/report/VerifyData.h"
#include "battle/units/base/BaseEntity.h"
#include "core/json/JSONNode.h"
#include "tests/battle/support/Battlefield.h"

namespace zorva::battle::testing {
namespace {

std::vector<int> SpawnFrames(const TestBattle& battle) {
    std::vector<int> frames;
    for (const ViewCommand& command : battle.Commands(TDOpCommondConst::Init)) frames.push_back(command.frame);
    return frames;
}

TEST(Waves, ZombiesStartOnTimeAndAtMostTwoAFrame) {
    const struct {
        const char *waves, *gaps;
        std::vector<int> frames;
        int totalWaves;
    } cases[] = {
        {"2_1", "1000_2000", {14, 22, 52}, 2},  // 1000, 1500 and 3500 ms.
        {"3", "100", {1, 1, 2, 2, 3}, 1},
        {"2", "0", {7, 7}, 1},                      // The one due at 0 waits for the next.
        {"1_77__1", "100_100_100_100", {1, 4}, 4},  // An unknown wave keeps its gap, an empty one does not.
        {"1_1_1", "100_100", {}, 3},
    };
    for (const auto& [waves, gaps, frames, totalWaves] : cases) {
        FieldHost host;
        host.Level(1, fmt::format(R"("zombiesWaves": "{}", "zombiesWavesTimeSpan": "{}")", waves, gaps));
        TestBattle battle(host, 1);
        battle.Start().Step(60);
        EXPECT_EQ(SpawnFrames(battle), frames) << waves;
        EXPECT_EQ(battle.Data().initReport->TotalWave, totalWaves) << waves;
        EXPECT_EQ(battle.Data().initReport->finishWave, frames.empty() ? 0 : totalWaves) << waves;
    }
}

TEST(Waves, AGuidePlaysThePreLevelFirst) {
    FieldHost host;
    host.Level(1, R"("zombiesWavesTimeSpan": "1000", "initPlantsOrZombies": "1_1_0_102_0_0_9_0_0_0_0")");
    host.Level(2, R"("zombiesWavesTimeSpan": "200", "preLevelId": 1)");
    TestBattle guided(host, 2, {}, 1, true);
    EXPECT_EQ(SpawnFrames(guided.Start().Step(30)), (std::vector{-1, 14, 17}));
    EXPECT_EQ(guided.Data().initReport->CurrentWave, 1);
    TestBattle plain(host, 2);
    EXPECT_EQ(SpawnFrames(plain.Start().Step(30)), std::vector{2});
}

TEST(InitialUnits, AreCreatedInKeyOrder) {
    FieldHost host;
    host.Level(1, R"("initPlantsOrZombies":
        "1_2_1_102_0_0_9_0_0_0_0|1_10_2_102_0_0_8_0_0_0_0||1_1.5_0_102_0_0_7_0_0_0_0|1_1_3_102_0_0_6_0_0_0_0|1_2_1_101_0_0_5_0_0_0_0")");
    TestBattle battle(host, 1);
    std::vector<int> hitPoints;
    for (const BaseEntity* plant : battle.Units(EntityType::Plant)) hitPoints.push_back(static_cast<int>(plant->Hp()));
    EXPECT_EQ(hitPoints, (std::vector{6, 7, 8, 9}));
    EXPECT_EQ(host.LogLines("初始化数据key重复").size(), 1u);
}

TEST(InitialUnits, RepeatOnTheFirstFreeCellOfARow) {
    FieldHost host;
    host.Level(1, R"("initPlantsOrZombies": "1_0_0_105_0_0_9_0_0_2000_2")");
    host.Level(2, R"("initPlantsOrZombies": "1_0_0_105_0_0_9_0_0_2000_2|1_0_1_105_0_0_9_0_0_1000_1")");
    TestBattle battle(host, 1, {}, 0);  // This seed draws the rows 3, 4, 3, 2.
    EXPECT_EQ(SpawnFrames(battle.Start().Step(60)), (std::vector{-1, 29, 29, 59, 59}));
    std::vector<FixVector2> cells;
    for (const BaseEntity* plant : battle.Units(EntityType::Plant)) cells.push_back(plant->GridIndex);
    EXPECT_EQ(cells, (std::vector<FixVector2>{{0, 0}, {1, 3}, {1, 4}, {2, 3}, {1, 2}}));

    TestBattle demonstration(host, 1);
    EXPECT_TRUE(demonstration.facade.SetIsUiBattle(true));
    EXPECT_THROW(TestBattle(host, 2), KeyError) << "one id repeats twice";
}

TEST(Frame, ACrowdThinsOutTheZombiesUpdates) {
    FieldHost host;
    TestBattle battle(host.Level(1), 1);
    battle.Start();
    const auto scope = battle.Scope();
    for (const auto& [zombies, stride] : {std::pair(49u, 1), {50u, 2}, {249u, 5}, {250u, 6}, {400u, 6}}) {
        while (battle.Data().Entities.size() < zombies) battle.Data().CreateEntity(FieldHost::Walker, {10, 0}, 2);
        EXPECT_EQ(battle.Step().Data().NormalZombieUpdateFrame, stride);
    }
}

TEST(Referee, EachFinishEndsTheBattleInItsFrameWithItsRecords) {
    // Before frame 30 the script kills every zombie, adds 50 honey and removes the plant, which is initial unit 0.
    const struct {
        const char* columns;
        int frames, result;
        const char *finish, *fail;
    } cases[] = {
        {R"("zombiesWavesTimeSpan": "100", "condition": "1")", 31, 0, "1", "-1"},
        {R"("cdtForCompletion": "1:2_1", "condition": "2_1|3_51")", 31, 1, "2", "3"},
        {R"("cdtForCompletion": "1:3_50", "condition": "3_50|2_1")", 30, 1, "3", "2"},
        {R"("cdtForCompletion": "1:4_3", "condition": "4_3")", 45, 0, "4", "-1"},
        {R"("cdtForCompletion": "0:5_0", "condition": "5")", 31, 1, "5", "5"},
        {R"("cdtForCompletion": "1:5_0", "condition": "5|4_1")", 0, 1, "5", "4"},
        {R"("time": 60, "condition": "1")", 900, 1, "6", "1"},
        {R"("cdtForCompletion": "1:9_0_1", "condition": "9")", 31, 0, "9", "-1"},
        {R"("cdtForCompletion": "0:9_1", "condition": "9")", 0, 1, "9", "9"},
        {R"("cdtForCompletion": "1:2_1&4_5")", 75, 0, "4", "-1"},
        {R"("cdtForCompletion": "1:2_9&4_1|1:4_6")", 90, 0, "4", "-1"},
    };
    for (const auto& [columns, frames, result, finish, fail] : cases) {
        SCOPED_TRACE(columns);
        FieldHost host;
        host.Level(
            1, fmt::format(R"("initPlantsOrZombies": "1_1_0_102_0_0_9_0_0_0_0|2_5_4_202_0_0_9_0_0_0_0", {})", columns));
        TestBattle battle(host, 1);
        battle.Start().Step(30);
        battle.facade.GuidKillAllMonster();
        battle.facade.GuideAddHoney(50);
        battle.facade.RemovePlant(1, 0);
        const Outcome outcome = battle.RunToEnd();
        EXPECT_EQ(std::tuple(outcome.frames, outcome.result), std::tuple(frames, result));

        const std::vector<JSONNode>& json = Require(battle.Data().m_verifyData->GetJsonObject());
        std::string records;
        for (const JSONNode& record : std::span(json).last(4)) records += record.ToString();
        EXPECT_EQ(records, fmt::format(R"({{"type":102,"zbId":"-1","y":"-1","currentFrame":{0}}})"
                                       R"({{"type":100,"finishT":"{1}","currentFrame":{0}}})"
                                       R"({{"type":101,"failT":"{2}","currentFrame":{0}}})"
                                       R"({{"type":103,"sun":{3},"currentFrame":{0}}})",
                                       frames, finish, fail, frames == 0 ? 0 : 50));
    }
}

TEST(Referee, ABreachNamesTheZombie) {
    FieldHost host;
    TestBattle battle(host.Level(1, R"("zombiesWavesTimeSpan": "100", "condition": "1", "scoreType": 3)"), 1);
    EXPECT_EQ(battle.facade.GetWinZombieGuid(), "");
    const Outcome outcome = battle.RunToEnd();
    EXPECT_EQ(outcome.result, BattleResultType::DEFEAT);
    EXPECT_NEAR(outcome.frames, 15 * 20, 35) << "about ten cells at half a cell a second";
    EXPECT_EQ(outcome.persistInTime, TDBattleData::OneLogicFrameTs * outcome.frames);
    EXPECT_EQ(battle.facade.GetWinZombieGuid(), "2001");
    const std::vector<JSONNode>& json = Require(battle.Data().m_verifyData->GetJsonObject());
    ASSERT_EQ(json.size(), 4u);
    EXPECT_EQ(json[0]["zbId"].Value(), battle.facade.GetWinZombieBaseId());
    EXPECT_EQ(json[0]["y"].Value(), "2");
    EXPECT_EQ(json[1]["finishT"].Value(), "7");
}

TEST(Referee, TheFirstResultAndItsChecksumStand) {
    FieldHost host;
    TestBattle battle(host.Level(1, R"("time": 1, "condition": "3_10")"), 1);
    const Outcome lost = battle.RunToEnd();
    ASSERT_EQ(lost.result, BattleResultType::DEFEAT);
    battle.facade.GuideAddHoney(10);
    battle.facade.Update(1);
    EXPECT_EQ(Outcome::Of(battle.Data()), lost);
}

TEST(Referee, AnEmptyBattleSumsExactlyItsTracePoints) {
    FieldHost host;
    TestBattle battle(host.Level(1, R"("time": 1, "zombiesWaves": "1", "condition": "1")"), 1);
    const int64_t check = 124 + 122;
    const int64_t frame = 119 + 111 + 0x42AAAAE500;
    EXPECT_EQ(battle.RunToEnd().checksum, 15 * (check + frame) + check + 123 + 125);
}

struct Grid : ::testing::Test {
    static TestHost& WithScene(FieldHost& host) {
        host.Add("TDGridConfig", R"({"id": 2, "cellSize": "1.25|1", "origin": "0.625|0.5", "parentOffsetY": "2"})");
        return host.Level(1, R"("battleSceneId": 2, "type": 3)");
    }

    /// What the call adds to the checksum.
    static int64_t TraceOf(auto call) {
        FSPDebuger::BeginTrack();
        call();
        return FSPDebuger::GetCheckSum();
    }

    std::vector<FixVector2> CellsWithZombies() const {
        std::vector<FixVector2> cells;
        for (const TDGrid* cell : grid.tDGrids) {
            if (!cell->Zombies.empty()) cells.push_back(cell->ToFixVector2());
        }
        return cells;
    }

    FieldHost host;
    TestBattle battle{WithScene(host), 1};
    BattleScope scope = battle.Scope();
    TDGridManager& grid = *battle.Data().Grids;
};

TEST_F(Grid, ConvertsBetweenCellsAndTheWorld) {
    const FixVector2 world(Fix64(105) / Fix64(8), Fix64(-2.5));  // Thirteen and an eighth.
    EXPECT_EQ(grid.ServerToClientPos({10, 4}), world);
    EXPECT_EQ(grid.GetXY(world), FixVector2(10, 4));
    EXPECT_EQ(grid.GetXY({-1, 3}), FixVector2(-1, -1));
    EXPECT_EQ(grid.GetXYEx({-1, 3}), FixVector2(0, 1)) << "by distance";
    EXPECT_EQ(grid.GetGridQuarterXY({Fix64(1.75), Fix64(1.8)}, Fix64(1), Fix64(0)), TDCommonDef::GRID_CELL_RIGHT_UP);
    EXPECT_EQ(grid.GetGridQuarterXY({Fix64(1.7), Fix64(1.5)}, Fix64(1), Fix64(0)), TDCommonDef::GRID_CELL_LEFT_DOWN);
}

TEST_F(Grid, EachLookUpWritesItsOwnTrace) {
    constexpr int64_t one = Fix64::ONE;
    EXPECT_EQ(TraceOf([&] { EXPECT_EQ(grid.GetGridByXY(11, 0), nullptr); }), 920 + 11);
    EXPECT_EQ(TraceOf([&] { EXPECT_EQ(grid.GetGridByXY({3, 2})->iX, 2); }), 918 + 919 + 10 * one + 902 + 5);
    EXPECT_EQ(TraceOf([&] { EXPECT_EQ(grid.GetGridByXY(Fix64(-0.5), Fix64(0)), nullptr); }), 919 - one / 2);
    EXPECT_EQ(TraceOf([&] { grid.GetGridByXYForBattleMgr(3, 2); }), 0);
    EXPECT_THROW(grid.InitFogGrid(std::array{FogGridVo{0, 5}}), IndexError);
}

TEST_F(Grid, AFootprintReachesRightAndUp) {
    BaseEntity* unit = battle.Data().CreateEntity(FieldHost::Rock, {3, 2}, TeamType::Right);
    EXPECT_FALSE(grid.GetGridByXY(3, 2)->CanPlant());
    unit->GridSizeX = unit->GridSizeY = 2;
    grid.UpdateGrid(unit, {3, 2}, {3, 2});
    EXPECT_EQ(CellsWithZombies(), (std::vector<FixVector2>{{3, 1}, {4, 1}, {3, 2}, {4, 2}}));
    grid.UpdateGrid(unit, {3, 2}, {10, 0});
    EXPECT_EQ(CellsWithZombies(), (std::vector<FixVector2>{{10, 0}}));
    EXPECT_TRUE(grid.GetGridByXY(3, 2)->CanPlant());
}

TEST_F(Grid, OffersInnerCellsFromAColumnOnAndTopsThemUp) {
    battle.Data().CreateEntity(FieldHost::Rock, {9, 1}, TeamType::Right);
    EXPECT_EQ(grid.GetCanPlantGridIndexes(9), (std::vector<FixVector2>{{9, 0}, {9, 2}, {9, 3}, {9, 4}, {1, 0}}));
    EXPECT_EQ(grid.GetCanPlantGridIndexes(8).size(), 9u);
}

}  // namespace
}  // namespace zorva::battle::testing
