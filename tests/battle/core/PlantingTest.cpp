#include <gtest/gtest.h>

#include "battle/core/PlantCooling.h"
#include "battle/core/report/VerifyData.h"
#include "battle/units/base/BaseEntity.h"
#include "tests/battle/support/Battlefield.h"

namespace zorva::battle::testing {
namespace {

/// Places a hero in the next frame and gives the code that the view is told.
int Try(TestBattle& battle, int heroId, int x, int y) {
    battle.Place(heroId, x, y).Step();
    const ViewCommand answer = battle.Commands(TDOpCommondConst::CreatePlant).back();
    EXPECT_EQ(answer[CmdHashName::HeroID], Value(heroId));
    return answer[CmdHashName::ErrorCode].AsInt32();
}

TEST(Planting, ARefusalReachesTheViewAndChangesNothing) {
    FieldHost host;
    host.Level(1, R"("initHoneyCount": 82, "initPlantsOrZombies": "2_5_0_202_0_0_100_0_0_0_0")")
        .Level(2, R"("type": 3)");
    TestBattle battle(host, 1,
                      {{.id = FieldHost::Stinger}, {.id = FieldHost::Wall}, {.id = FieldHost::Trap}, {.id = 1001}});
    battle.Start();
    ASSERT_EQ(Try(battle, FieldHost::Stinger, 8, 4), 0);
    ASSERT_EQ(Try(battle, FieldHost::Trap, 2, 2), 0);
    EXPECT_EQ(battle.Commands(TDOpCommondConst::MinuseBigSkillCount).size(), 1u);

    const struct {
        int hero, x, y, code;
    } refusals[] = {
        {999, 1, 1, 8},
        {1001, 8, 4, 9},
        {1001, 5, 0, 9},
        {FieldHost::Wall, 1, 1, 10},
        {FieldHost::Weed, 1, 1, 11},
        {1001, 9, 1, 12},
        {1001, 0, 1, 12},
        {FieldHost::Stinger, 99, 1, 15},
        {FieldHost::Trap, 1, 1, 16},
    };
    for (const auto& [hero, x, y, code] : refusals) EXPECT_EQ(Try(battle, hero, x, y), code);
    EXPECT_EQ(battle.facade.GetHoneyNum(), 32);
    EXPECT_EQ(battle.Data().m_verifyData->verifyList.list.size(), 2u);
    EXPECT_EQ(battle.Data().ErrorCode, 0);

    TestBattle open(host, 2, FieldHost::AllHeroes());
    EXPECT_EQ(Try(open.Start(), FieldHost::Weed, 11, 0), 13);
}

TEST(Planting, ARefusalInAReplaySetsTheErrorCode) {
    FieldHost host;
    host.Level(1, R"("time": 2)").Level(2, R"("time": 2, "initHoneyCount": 49)");
    TestBattle battle(host, 1, FieldHost::AllHeroes());
    battle.Start().Step(3).Place(FieldHost::Stinger, 1, 1).RunToEnd();
    VerifyList poorer;
    poorer.Deserialize(battle.Report());
    poorer.levelId = 2;
    const Outcome outcome = Verify(host, poorer.Serialize());
    EXPECT_EQ(std::tuple(outcome.errorCode, outcome.frames), std::tuple(ResultCode::Result_10, 4));
}

TEST(Planting, AReplayedPlacementThatMakesNoUnitIsNotRun) {
    // For the zombie side, the hero's id names a monster whose kind is missing.
    FieldHost host;
    host.Level(1, R"("time": 2)");
    host.Add("TDMonster", R"({"id": 101, "monsterid": 99999})");
    TestBattle battle(host, 1, FieldHost::AllHeroes());
    battle.Start().Step(3).Place(FieldHost::Stinger, 1, 1);
    const Outcome live = battle.RunToEnd();
    VerifyList body;
    body.Deserialize(battle.Report());
    dynamic_cast<CreatePlant&>(*body.list.at(0)).teamType = TeamType::Right;

    const Outcome verified = Verify(host, body.Serialize());
    EXPECT_EQ(std::tuple(verified.errorCode, verified.frames), std::tuple(0, live.frames));
    TestBattle replay(host, body.Serialize(), battle.heroes);
    replay.RunToEnd();
    EXPECT_TRUE(replay.Units(EntityType::Plant).empty());
    EXPECT_EQ(replay.Data().m_verifyData->verifyList.list.size(), 1u) << "it stays unrun";
}

TEST(Planting, TheCostRoundsUpAndRisesWithTheCount) {
    FieldHost host;
    host.Level(1, R"("type": 2)");
    host.Add("TDPlannumber", R"({"id": 1, "group": 1, "plantCount": 1, "rise": 150, "maxCount": 2},
                                {"id": 2, "group": 1, "plantCount": 2, "rise": 201, "maxCount": 2})");
    const struct {
        int hero, discount;
        std::vector<int> costs;
    } cases[] = {
        {FieldHost::Stinger, 0, {50, 75, 101, 101}},
        {FieldHost::Stinger, 10, {45, 68, 91}},
        {FieldHost::Wall, 50, {17, 17}},
        {FieldHost::Wall, 110, {-2}},
    };
    for (const auto& [hero, discount, costs] : cases) {
        TestBattle battle(host, 1, {{.id = hero, .discount = discount}});
        int row = 0;
        for (const int cost : costs) {
            const int before = battle.facade.GetHoneyNum();
            EXPECT_EQ(Try(battle, hero, 1, row++), 0);
            EXPECT_EQ(before - battle.facade.GetHoneyNum(), cost);
        }
    }
}

/// The frames until the hero is ready.
int CoolDown(PlantCooling& cooling, int heroId) {
    int frames = 0;
    for (; cooling.CheckIsCooling(heroId) && frames < 1000; ++frames) cooling.CoolingPlantVo();
    return frames;
}

TEST(Cooling, AShorterCoolingRestartsTheSharedCountdown) {
    PlantCooling cooling;
    cooling.Add({.heroId = 1, .coolTime = Fix64(10000)});
    cooling.Add({.heroId = 2, .coolTime = Fix64(3000)});
    cooling.SetPlantCool(1);
    EXPECT_EQ(CoolDown(cooling, 1), 150);

    cooling.SetPlantCool(1);
    for (int frame = 0; frame < 60; ++frame) cooling.CoolingPlantVo();
    cooling.SetPlantCool(2);
    EXPECT_EQ(CoolDown(cooling, 2), 45);
    EXPECT_EQ(CoolDown(cooling, 1), 105) << "its first four seconds are not charged";
}

TEST(Cooling, TheFirstCoolingCountsOnlyInLevelsThatAskForIt) {
    FieldHost host;
    host.Level(1).Level(2, R"("whetherFirstMs": 1)");
    TestBattle ready(host, 1, FieldHost::AllHeroes());
    EXPECT_EQ(Try(ready.Start(), FieldHost::Wall, 1, 1), 0);
    TestBattle waiting(host, 2, FieldHost::AllHeroes());
    EXPECT_EQ(Try(waiting.Start().Step(28), FieldHost::Wall, 1, 1), 15);
    EXPECT_EQ(Try(waiting, FieldHost::Wall, 1, 1), 0);
}

TEST(Guide, ReservesCellsAndLetsTheHornetsReplaceAPlacement) {
    FieldHost host;
    host.Level(1).Add("TDHero", R"({"id": 60011, "tdHeroAttributeId": 105})");
    TestBattle battle(host, 1, {{.id = FieldHost::Wall}, {.id = ConstValue::HornetsId}}, 1, true);
    battle.Start().Place(FieldHost::Wall, 3, 2).Place(ConstValue::HornetsId, 3, 2);
    EXPECT_TRUE(battle.facade.CheckHasCreateCmd(3, 2));
    EXPECT_TRUE(battle.facade.HasReport(3));
    battle.Step();
    EXPECT_FALSE(battle.facade.CheckHasCreateCmd(3, 2));
    EXPECT_FALSE(battle.facade.HasReport(3));
    ASSERT_EQ(battle.Commands(TDOpCommondConst::CreatePlant).size(), 1u);
    EXPECT_EQ(battle.Units(EntityType::Plant).at(0)->BaseId(), ConstValue::HornetsId);
}

TEST(BigSkill, SpendsTheSharedCharge) {
    FieldHost host;
    TestBattle battle(host.Level(1), 1, FieldHost::AllHeroes());
    battle.Start().Place(FieldHost::Stinger, 1, 1).Place(FieldHost::Wall, 2, 2).Step();
    EXPECT_FALSE(battle.facade.PlayBigSkill(3, 3, 1)) << "an empty cell";
    EXPECT_FALSE(battle.facade.PlayBigSkill(2, 2, 1));
    EXPECT_EQ(host.LogLines("plant.PowerSkill == null").size(), 1u);

    EXPECT_TRUE(battle.facade.PlayBigSkill(1, 1, 1));
    battle.Step(2);
    EXPECT_FALSE(battle.facade.GuidPlayBigSkill(1, 1)) << "it is still running";
    battle.Step(30);
    EXPECT_FALSE(battle.facade.PlayBigSkill(1, 1, 1)) << "no charge is left";
    EXPECT_TRUE(battle.facade.PlayBigSkill(1, 1, 0));
    battle.Step();
    EXPECT_EQ(battle.Data().ErrorCode, ResultCode::Result_14);
    EXPECT_EQ(battle.Data().m_verifyData->verifyList.list.size(), 3u);
}

TEST(Statistics, BossLossIsClampedByKind) {
    FieldHost host;
    host.Level(1, R"("scoreType": 2, "type": 4,
                     "initPlantsOrZombies": "2_8_1_10213_0_0_1000_1_0.1_0_0|2_8_2_10214_0_0_1000_1_0.1_0_0")");
    TestBattle battle(host, 1, FieldHost::AllHeroes());
    const auto scope = battle.Scope();
    TDBattleData& data = battle.Data();
    Fix64& loss = data.m_verifyData->bossBloodLoss;
    const std::vector<BaseEntity*> bosses = battle.Units(EntityType::Zombie);

    data.AddBossHp(bosses.at(0), Fix64(-1500));
    EXPECT_EQ(std::exchange(loss, Fix64::Zero), -1000);
    for (const int expected : {-600, -1200, -1000, -1000}) {
        data.AddBossHp(bosses.at(1), Fix64(-600));
        EXPECT_EQ(loss, expected);
    }

    data.AddAttack(Fix64(5), FieldHost::Wall, EntitySubType::Zombie);
    data.AddAttack(Fix64(2.5), FieldHost::Wall, EntitySubType::BigBoss);
    data.AddAttack(Fix64(7), FieldHost::Trap, EntitySubType::BigBoss);
    data.AddDefends(Fix64(3), FieldHost::Stinger);
    const List tables = *battle.facade.GetAttackAndDefendsValues().AsList();
    EXPECT_EQ(tables.at(0).AsTable()->Get("102"), Value(2.5f)) << "this type of level counts bosses only";
    EXPECT_TRUE(tables.at(0).AsTable()->Get("103").IsAbsent());
    EXPECT_EQ(tables.at(1).AsTable()->Get("101"), Value(3.0f));
    EXPECT_EQ(tables.at(2).AsTable()->Get("3"), Value(FieldHost::Weed));
}

}  // namespace
}  // namespace zorva::battle::testing
