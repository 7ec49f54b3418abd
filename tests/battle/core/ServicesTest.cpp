#include <gtest/gtest.h>

#include "battle/core/BattleVersionVO.h"
#include "battle/core/CompareUtils.h"
#include "battle/core/FormulaRuleCal.h"
#include "battle/core/IdCreator.h"
#include "battle/core/TDBattleInitReport.h"
#include "battle/core/Timer.h"
#include "battle/core/XRandomUtil.h"
#include "tests/battle/support/Battlefield.h"

namespace zorva::battle::testing {
namespace {

struct InBattle : ::testing::Test {
    TestHost host;
    BattleContext context{host.environment};
    BattleScope scope{context};
};

using Pools = InBattle;
using Timers = InBattle;
using ConfigTables = InBattle;

TEST(Random, FollowsTheSubtractiveSequence) {
    // From an independent implementation.
    const struct {
        int32_t seed, first, twoHundredth;
    } cases[] = {
        {0, 1559595546, 2089259456},          {42, 1434747710, 1906967348},        {-42, 1434747710, 1906967348},
        {2147483647, 1559595546, 2089259454}, {INT32_MIN, 1559595546, 2089259454},
    };
    XRandomUtil random;
    EXPECT_THROW(random.Next(), NullError);
    for (const auto& [seed, first, twoHundredth] : cases) {
        random.SetSeed(seed);
        EXPECT_EQ(random.Next(), first);
        for (int i = 0; i < 198; ++i) random.Next();
        EXPECT_EQ(random.Next(), twoHundredth);
    }
    EXPECT_THROW(random.Next(2, 1), ArgumentError);
}

/// How many draws a call takes.
int DrawsOf(auto call) {
    XRandomUtil random;
    random.SetSeed(0);
    call(random);
    const int32_t next = random.Next();
    random.SetSeed(0);
    int draws = 0;
    while (random.Next() != next) ++draws;
    return draws;
}

TEST(Random, DrawsExactlyWhenItShould) {
    for (const char* chance : {"", "0", "0.005", "1"}) EXPECT_EQ(DrawsOf([&](auto& r) { r.ToIntRandom(chance); }), 0);
    EXPECT_EQ(DrawsOf([](auto& r) { r.ToIntRandom("0.3"); }), 1);
    EXPECT_EQ(DrawsOf([](auto& r) { r.ToFix64Random(Fix64::One); }), 1);
    EXPECT_EQ(DrawsOf([](auto& r) { r.Next(0); }), 1);
    EXPECT_EQ(DrawsOf([](auto& r) { r.Random(Fix64::One, Fix64::One); }), 1);
    std::vector<int> list = {1, 2, 3};
    EXPECT_EQ(DrawsOf([&](auto& r) { r.ShuffleList(list); }), 3);
    EXPECT_EQ(list, (std::vector{3, 1, 2}));
}

TEST(Random, AChancePassesUpToAndIncludingItsPercent) {
    XRandomUtil random;
    random.SetSeed(3);
    for (int i = 0; i < 2000; ++i) {
        const int draw = XRandomUtil(random).Next(100);
        ASSERT_EQ(XRandomUtil(random).ToIntRandom("0.5"), draw <= 50);
        ASSERT_EQ(XRandomUtil(random).ToIntRandom("0.3"), draw <= 29);
        ASSERT_EQ(XRandomUtil(random).ToFix64Random(Fix64::Zero), draw == 0);
        ASSERT_NEAR(static_cast<double>(random.Random(Fix64(2), Fix64(4))), 2 + draw * 0.02, 1e-8);
    }
}

TEST(Guids, EachKindHasItsRange) {
    IdCreator ids;
    for (int round = 0; round < 2; ++round, ids.Dispose()) {
        for (const auto& [type, guid] :
             {std::pair(1, 0), {1, 1}, {2, 2001}, {4, 500001}, {3, 700001}, {7, 1200001}, {6, 1500001}, {0, 1500002}}) {
            EXPECT_EQ(ids.CreateId(type), guid);
        }
    }
}

TEST(QuickSort, OrdersEqualItemsByItsOwnSteps) {
    std::vector<int> list = {20, 30, 21, 10, 31, 11};  // Compared by their tens.
    CompareUtils::QuickSort(list, 0, 5, [](int a, int b) { return a / 10 - b / 10; });
    EXPECT_EQ(list, (std::vector{10, 11, 21, 20, 31, 30}));
}

TEST(Formula, EvaluatesOneCall) {
    const struct {
        const char* formula;
        std::vector<std::string> values;
        const char* result;
    } cases[] = {
        {"Math.floor(n0*3/2)", {"5"}, "7"},   {"Math.ceil(n0*3/2)", {"5"}, "8"},
        {"Math.round(n0*3/2)", {"5"}, "7.5"}, {"Math.max(n0*(2+1),n1)", {"3", "8"}, "9"},
        {"Math.min(n0,n1)", {"3", "8"}, "3"}, {"Math.pow(2,3)", {}, "8"},
        {"Math.x(1+2*3)", {}, "7"},           {"Math.x(8-2-1)", {}, "5"},
        {"Math.x(n10)", {"1", "2"}, "20"},    {"Math.floor(n0*2)", {"2.5"}, "0"},
        {"Math.floor( 2+3)", {}, "5"},        {"2*3", {}, ""},
    };
    for (const auto& [formula, values, result] : cases)
        EXPECT_EQ(FormulaRuleCal::CalcExp(formula, values), result) << formula;
    for (const char* formula : {"Math.floor(2 +3)", "Math.floor(-2)", "Math.max(1)", "Math.x(1/0)", "2*3"}) {
        EXPECT_THROW(FormulaRuleCal::FormulaByStringToInt(formula, {}), Error) << formula;
    }
}

TEST(BattleVersion, EachIdRisesWithItsOwnPart) {
    BattleVersionVO previous{.dll_version_id = 7, .basedata_id = 12};
    BattleVersionVO next{.game_version = "2", .basedata_md5 = "x"};
    next.CalVersion(&previous);
    EXPECT_EQ(std::pair(next.dll_version_id, next.basedata_id), std::pair(7, 13));
    next.CalVersion(nullptr);
    EXPECT_EQ(std::pair(next.dll_version_id, next.basedata_id), std::pair(1, 1));
}

TEST_F(Pools, ReuseLastInFirstOutAndResetOnlyThen) {
    const auto take = [] { return Take<ZombiesUnitVo>(PoolKey::ZOMBIES_UNIT_VO); };
    ZombiesUnitVo* a = take();
    ZombiesUnitVo* b = take();
    a->row = 3;
    a->Dispose();
    b->Dispose();
    b->Dispose();
    EXPECT_EQ(host.LogLines(),
              std::vector<std::string>{"ToPool error: TDBattle.ZombiesUnitVo, TDBattle.ZombiesUnitVo"});
    EXPECT_EQ(take(), b);
    EXPECT_EQ(a->row, 3);
    EXPECT_EQ(take(), a);
    EXPECT_EQ(a->row, 0);

    a->Dispose();
    context.Pools().Dispose();
    EXPECT_NE(take(), a);
    EXPECT_TRUE(a->isToPool) << "emptying the pools frees nothing";
    EXPECT_THROW(Take<ZombiesUnitVo>(PoolKey::INIT_LOOP_VO), CastError);
    EXPECT_THROW(Take<ZombiesUnitVo>(PoolKey::Unknown), IndexError);
}

TEST_F(Pools, EveryKeyMakesItsClassWithoutATracePoint) {
    int configNames = 0;
    for (int32_t number = 0; number < PoolClassName::POOL_MAX_INDEX; ++number) {
        const PoolKey key{number};
        FSPDebuger::BeginTrack();
        PoolObject* object = context.Pools().GetObject(key);
        EXPECT_EQ(FSPDebuger::GetCheckSum(), 0) << object->ClassName();
        configNames += PoolClassName::StringToInt(object->ClassName()) == key;
        object->Dispose();
        EXPECT_EQ(context.Pools().GetObject(key), object) << "even one that was never set up can be reset";
    }
    EXPECT_EQ(configNames, 90);
    EXPECT_EQ(PoolClassName::StringToInt("BaboonZombie"), PoolKey{126});
    EXPECT_EQ(PoolClassName::StringToInt("ComFSM"), PoolKey::Unknown);
}

TEST_F(Timers, FireInLogicTime) {
    TimerManager timers;
    std::string fired;
    const auto note = [&](char name) { return [&fired, name] { fired += name; }; };
    Timer::Register(&timers, Fix64(100), [&] {
        fired += 'a';
        Timer::Register(&timers, Fix64::Zero, note('b'));
    });
    Timer* paused = Timer::Register(&timers, Fix64(100), note('p'));
    Timer* looped = Timer::Register(&timers, Fix64(100), note('l'), {}, true);
    paused->Pause();
    for (int frame = 1; frame <= 8; ++frame) {
        timers.Update(TDBattleData::OneLogicFrameTmsec);
        fired += '.';
        if (frame == 3) paused->Resume();
        if (frame == 6) looped->Cancel();
    }
    EXPECT_EQ(fired, ".al.b.l.p.l...");
}

TEST_F(ConfigTables, TheFirstRowWinsForAnIdAndForAQuery) {
    host.Add("TDSkill", R"({"id": 7, "skillid": "12.9", "posStr": "101|102"}, {"id": 7, "skillid": 13},
                           {"id": 3, "skillid": 12, "posStr": "101|105|x", "cdms": 3e10, "targetParam": 5})");
    const TDSkill& first = Require(Tables().getBaseDataLO<TDSkill>(7));
    EXPECT_EQ(Tables().getSingleBaseDataByAttr<TDSkill>(12), &first);
    EXPECT_EQ(Tables().getSingleBaseDataByAttr<TDSkill>(13), nullptr);
    EXPECT_EQ(std::tuple(first.posTypes, first.SkillPoolTypeKey), std::tuple(6, PoolKey::Unknown));
    const TDSkill& other = Require(Tables().getBaseDataLO<TDSkill>(3));
    EXPECT_EQ(std::tuple(other.posTypes, other.cdms, other.targetParam), std::tuple(512, INT32_MIN, "5"));
    EXPECT_EQ(other.Item("skillid"), "12");
    EXPECT_EQ(other.Item("nothing"), std::nullopt);
    EXPECT_EQ(Tables().getBaseDataLO<TDSkill>(9), nullptr);
    EXPECT_EQ(host.LogLines(), (std::vector<std::string>{">>>>>>>>>>>>>>>>>>> id = 7 id 重复  loName = TDSkill",
                                                         "基础数据表TDSkill基础数据主键值为9不存在"}));
}

TEST_F(ConfigTables, ARowThatThrowsLeavesTheRowsBeforeIt) {
    host.Add("TDSkillEffect", R"(
        {"id": 1, "effectparam": "|108__1.5|107_1|9", "derivate": "4|5", "stateId": "1|2", "effectHeroType": "1_2"},
        {"id": 2, "effectHeroType": "1"}, {"id": 3})");
    EXPECT_THROW(Tables().getBaseDataLO<TDSkillEffect>(1), IndexError);
    EXPECT_EQ(Tables().getBaseDataNum<TDSkillEffect>(), 1);
    const TDSkillEffect& effect = Require(Tables().getBaseDataLO<TDSkillEffect>(1));
    EXPECT_EQ(effect.HoneyAutoCollectTime, Fix64(1.5));
    EXPECT_TRUE(effect.isSkipLastInjuredCheck);
    EXPECT_EQ(effect.derivates, (std::vector{4, 5}));
    EXPECT_EQ(effect.buffEffectHeroTypes, (std::vector<std::vector<int32_t>>{{1, 2}, {}}));
}

TEST_F(ConfigTables, AMissingFileIsTriedAgain) {
    host.ReadFrom("nowhere");
    EXPECT_EQ(Tables().getBaseDataLONoLog<TDHero>(1), nullptr);
    EXPECT_EQ(host.LogLines("basedata/TDHero_json.json is not Exists;PredefineUtil.IS_RESOURCES:True").size(), 1u);
    host.Add("TDHero", R"({"id": 1})");
    EXPECT_TRUE(Tables().checkBaseDataLO<TDHero>(1));
}

TEST(ParseCaches, GoByIdAlone) {
    FieldHost host;
    TestBattle battle(host.Level(1), 1);
    const auto scope = battle.Scope();
    const AttributeTable* attributes = battle.Data().GetAttributes(5, "1_100||1_200|7|3_5");
    EXPECT_TRUE(std::ranges::equal(*attributes, AttributeTable{{1, Fix64(100)}, {3, Fix64(5)}}));
    EXPECT_EQ(host.LogLines("1, 僵尸属性有误").size(), 1u);
    EXPECT_EQ(battle.Data().GetAttributes(5, "2_2"), attributes);
    EXPECT_EQ(battle.Data().Parse(5, "1_2"), battle.Data().Parse(5, "3_4"));
    EXPECT_EQ(battle.Data().Parse(5, ""), nullptr);
}

}  // namespace
}  // namespace zorva::battle::testing
