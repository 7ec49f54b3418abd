/*
 * Drives the battle facade the way a script does, mostly by method name with a list of values. The
 * tests fix its answers without a battle, its conversion of numbers, the clock that turns host
 * time into logic frames, and the events, records and view commands that go back to the script. A
 * battle is set up by loading a level, giving heroes with a seed, and starting; destroying it
 * returns the facade to its neutral answers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/Callback.h"
#include "battle/core/TDTaskMgr.h"
#include "battle/core/TaskCommandManager.h"
#include "battle/core/XRandomUtil.h"
#include "battle/core/report/VerifyData.h"
#include "battle/units/base/BaseEntity.h"
#include "tests/battle/support/Battlefield.h"

namespace zorva::battle::testing {
namespace {

// Gives each test a host with level 1 and a facade without a battle, so a test that needs one has
// to set it up.
struct Facade : ::testing::Test {
    Facade() { host.Level(1); }

    // Goes through the lookup by name, so argument count and kinds are checked at run time, unlike
    // in direct calls on the facade.
    Value Call(std::string_view name, const List& arguments = {}) { return facade.Invoke(name, arguments); }
    int Frame() { return facade.GetBattleMgr().tDBattleData->CurLogicFrame; }
    void StartLevel() {
        Call("InitLevelData", {1.0, false, false, false});
        Call("SetEmbattleData", {HeroTable(FieldHost::AllHeroes()), 1.0});
        Call("Start");
    }

    FieldHost host;
    BattleRefMainManager facade{host.environment};
};

TEST_F(Facade, AnswersNeutrallyWithoutABattle) {
    const struct {
        const char* name;
        List arguments;
        Value answer;
    } calls[] = {
        {"CheckIsWin", {}, -1},
        {"Start", {}, false},
        {"GetUpdateData", {}, {}},
        {"ClearTask", {}, {}},
        {"Update", {1.0f}, {}},
        {"GetHoneyNum", {}, 0},
        {"GetWinZombieGuid", {}, ""},
        {"GetWinZombieY", {}, {}},
        {"GetJSONObject", {}, {}},
        {"GetEmbattlePlantIds", {}, {}},
        {"GetAttackAndDefendsValues", {}, {}},
        {"GetKingTowerKilledCnt", {}, 0},
        {"HasReport", {3.0}, false},
        {"SetIsUiBattle", {true}, false},
        {"CreatePlant", {1.0, "1|1"}, 0},
        {"PlayBigSkill", {1.0, 1.0, 1.0}, false},
        {"GuidKillAllMonster", {}, false},
        {"ResetEmbattle", {}, {}},
        {"Serialize", {1.0, 1.0, 1.0, 1.0, "1"}, {}},
        {"FixedUpdate", {}, {}},
        {"RunReport", {{}, {}, 0.0, 0.0, "", true, 0.0}, true},
        {"InitLevelData", {7.0, false, false, false}, false},
    };
    for (const bool afterABattle : {false, true}) {
        // The first pass meets a facade that never had a battle, the second one whose battle was
        // destroyed; both must answer alike.
        for (const auto& [name, arguments, answer] : calls)
            EXPECT_EQ(Call(name, arguments), answer) << name << afterABattle;
        StartLevel();
        Call("Destroy");
    }
    // Level 7 does not exist, and each of the two passes logs the failed attempt once.
    EXPECT_EQ(host.LogLines("BattleMgr 启动失败 levelId = 7 ").size(), 2u);
}

TEST_F(Facade, ConvertsTheScriptsNumbersAndRefusesOtherKinds) {
    Call("InitLevelData", {std::nan(""), false, false, false});
    EXPECT_EQ(Call("GetTDLevelId"), Value(1));
    // Seeds are cut towards zero, so -7.9 gives -7; 3e9 does not fit an int32 and ends as its
    // lowest value instead of throwing.
    for (const auto& [given, seed] : {std::pair(-7.9, -7), {3e9, INT32_MIN}}) {
        Call("SetEmbattleData", {MakeTable(), given});
        EXPECT_EQ(facade.GetBattleMgr().tDBattleData->Ramdoms->CurSeed, seed);
    }
    VerifyList report;
    // Two rules meet here: 2.5 and 1.5 are rounded to the even 2, while 3.9 and 4.9 are cut to 3
    // and 4.
    report.Deserialize(*Call("Serialize", {2.5, 1.5, 3.9, 4.9, "v"}).AsBytes());
    EXPECT_EQ(std::tuple(report.battleId, report.resultType, report.basedata_id, report.dll_version_id),
              std::tuple(2, 2, 3, 4));

    // 40000 is more than a signed 16-bit number holds.
    EXPECT_THROW(Call("Serialize", {1.0, 40000.0, 1.0, 1.0, "v"}), OverflowError);
    // A grid position needs two numbers, as in 1|1.
    EXPECT_THROW(Call("CreatePlant", {101.0, "3"}), FormatError);
    EXPECT_THROW(Call("GetHoney", {"12x"}), FormatError);
    // Script numbers arrive as doubles; an int is another kind and is refused.
    EXPECT_THROW(Call("SwitchSpeed", {1}), CastError);
    EXPECT_THROW(Call("Update"), ArgumentError);
    EXPECT_THROW(Call("Surrender"), KeyError);
    EXPECT_FALSE(facade.HasMethod("Surrender"));
}

TEST_F(Facade, AReportThatCannotBeReplayedLeavesNoBattle) {
    VerifyList unknownLevel;
    unknownLevel.levelId = 99;
    // The first report cannot be decoded, the second can but names a level that the host lacks, so
    // the failure comes at a later stage.
    for (const ByteArray& report : {ByteArray{1, 2, 3}, unknownLevel.Serialize()}) {
        EXPECT_THROW(facade.RunReport(MakeBytes(report), {}, 0, 0, "", false, -1), Error);
        // False is the answer without a battle, so the failed attempt left no half-built one.
        EXPECT_FALSE(facade.Start());
    }
}

TEST_F(Facade, TheClockRunsWholeFramesAndCatchesUp) {
    StartLevel();
    // Each 0.1 s is worth one and a half frames, so updates run two and one in turn; the half is
    // carried over, not lost.
    for (const int frame : {2, 3, 5, 6, 8, 9}) {
        facade.Update(0.1f);
        EXPECT_EQ(Frame(), frame);
    }
    EXPECT_THROW(facade.SwitchSpeed(-1), IndexError);
    facade.SwitchSpeed(0);
    facade.Update(10);
    EXPECT_EQ(Frame(), 9) << "no row has the id 0";
    facade.SwitchSpeed(7);
    facade.Update(10.01f);
    // A single update runs all 301 frames that have become due: 300 for ten seconds at thirty a
    // second and one for the rest.
    EXPECT_EQ(Frame(), 310);
    facade.Destroy();
    // The time scale belongs to the host, so it must not outlive the battle.
    EXPECT_EQ(host.environment.speed.TimeScale, 1);
    facade.SwitchSpeed(2);
    EXPECT_EQ(host.environment.speed.TimeScale, 1) << "not before the start";
}

TEST_F(Facade, SendsEventsToTheLastCallbackOfTheirName) {
    std::string received;
    // An entry without a callback is logged and skipped.
    Call("RegisterActon", {MakeList({"end"})});
    Call("RegisterActon", {MakeList({"end", Callback([&] { received += "replaced"; })})});
    Call("RegisterActon", {MakeList({"end", Callback([&](std::string key, TablePtr data) {
                                         received += key + data->Get("a").AsText();
                                         // The callback destroys the battle from within the call
                                         // that runs it, and the facade must still be usable for
                                         // the next event.
                                         facade.Destroy();
                                     })})});
    Call("SendAction", {"end", MakeTable({{"a", "!"}})});
    Call("SendAction", {"other", MakeTable()});
    EXPECT_EQ(received, "end!");
    EXPECT_EQ(host.LogLines(),
              (std::vector<std::string>{"RegisterActon param not match ,len :1", "回调的key不存在 请检查:other"}));
}

TEST_F(Facade, RecordsAcceptedInputsAsJson) {
    host.Level(2, R"("type": 5, "honeyTimeSpan": 100, "createHoneyCount": 25)");
    TestBattle battle(host, 2, FieldHost::AllHeroes());
    battle.Start().Step(2).Place(FieldHost::Wall, 3, 2);
    battle.facade.GetHoney("500001");
    // The second request for the same honey must add neither a record nor to the collected sum,
    // which stays at 25.
    battle.facade.GetHoney("500001");
    battle.Step();
    std::string records;
    const ListPtr list = battle.facade.GetJSONObject();
    for (const Value& record : *list) records += FromValue<JSONNode>(record).ToString();
    EXPECT_EQ(records, R"({"gridX":3,"gridY":2,"baseId":102,"teamType":1,"type":3,"currentFrame":2,"guid":0})"
                       R"({"val":25,"type":1,"currentFrame":2,"guid":500001})");
    EXPECT_EQ(battle.facade.GetKingTowerCollectedCnt(), 25);
}

TEST_F(Facade, EveryFourthPullCarriesTheStatusAndTablesAreReused) {
    facade.InitLevelData(1, false, false, false);
    EXPECT_TRUE(facade.GetUpdateData()->empty());
    facade.Start();
    const TablePtr status = facade.GetUpdateData()->at(0).AsTable();
    // Reading does not empty the queue, so commands are delivered again until ClearTask is called.
    EXPECT_EQ(facade.GetUpdateData()->size(), 1u) << "not cleared yet";
    facade.ClearTask();
    EXPECT_TRUE(facade.GetUpdateData()->empty());
    EXPECT_TRUE(facade.GetUpdateData()->empty());
    // Counted from the start, the first and the fifth pull carry a status, and both times it is
    // the same table.
    EXPECT_EQ(facade.GetUpdateData()->at(0).AsTable(), status);

    facade.Destroy();
    const Table expected = {{"1", 12}, {"22", 1000}, {"23", 1}, {"24", 0},    {"42", 0},
                            {"38", 1}, {"39", 1},    {"52", 0}, {"53", 0.0f}, {"54", 0.0f}};
    // The table held since the first pull keeps its contents after the battle is destroyed.
    EXPECT_TRUE(std::ranges::equal(*status, expected)) << "a script may keep a table";
}

TEST_F(Facade, ViewCommandsKeepTheKindsOfTheirValues) {
    namespace View = TaskCommandManager;
    TestBattle battle(host, 1);
    const auto scope = battle.Scope();
    BaseEntity* zombie = battle.Data().CreateEntity(FieldHost::Walker, {10, 2}, TeamType::Right);
    battle.Step();
    TDTaskMgr* task = battle.Data().taskMgr;
    const std::vector<int32_t> targets = {2001, 2005};
    View::Init(zombie, task);
    View::ChangeMoveState(5, true, {1, 2}, task);
    View::AddCustomBullet(zombie, nullptr, Fix64(1), Fix64(2), Fix64(3), Fix64(4), task);
    View::Dead(zombie, task);
    View::UpdateInjureLevel(5, 2, Fix64(1500), task);
    View::SetSkillEffect(5, "", 1, task);
    View::PlayGlobalEffect(7, "fx", {1, 2}, nullptr, task);
    View::PlayGlobalEffect(7, "fx", {1, 2}, &targets, task);
    // With false no command is sent, so guid 5 is missing from the expected list.
    View::ReportHoneyMove(5, &battle.Data(), false);
    View::ReportHoneyMove(6, &battle.Data(), true);
    // Without a task manager the call must do nothing.
    View::FloatHp(5, Fix64(1), nullptr);

    // Kinds matter here: 1 and 1.0f are different values, and the order of the entries is compared
    // as well. The hit points of 1500 show up as 1.5f, and targets are joined behind a leading -1,
    // while a null list leaves the field out.
    const std::vector<Table> expected = {
        {{"1", 1},
         {"2", 2001},
         {"3", zombie->BaseId()},
         {"5", 1.0f},
         {"29", 1.0f},
         {"14", 10.5f},
         {"26", -2.5f},
         {"7", 100.0f}},
        {{"1", 2}, {"2", 5}, {"13", true}, {"14", 1.0f}, {"26", 2.0f}, {"56", false}},
        {{"1", 5},
         {"2", 2001},
         {"18", 1.0f},
         {"17", 0.0f},
         {"14", 10.5f},
         {"26", -2.5f},
         {"15", 3.0f},
         {"27", 4.0f},
         {"19", -1},
         {"34", 2.0f}},
        {{"1", 9}, {"2", 2001}, {"9", 0}},
        {{"1", 14}, {"2", 5}, {"31", 2}, {"32", 1.5f}},
        {{"1", 15}, {"2", 5}, {"36", ""}, {"30", 1}, {"41", nullptr}},
        {{"1", 17}, {"58", 7}, {"36", "fx"}, {"14", 1.0f}, {"26", 2.0f}},
        {{"1", 17}, {"58", 7}, {"36", "fx"}, {"14", 1.0f}, {"26", 2.0f}, {"41", "-1_2001_2005"}},
        {{"1", 25}, {"2", 6}},
    };
    const ListPtr pulled = battle.facade.GetUpdateData();
    // Eleven calls leave nine commands. The count is asserted first because the loop indexes the
    // pulled list by the expected size.
    ASSERT_EQ(pulled->size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(std::ranges::equal(*(*pulled)[i].AsTable(), expected[i])) << i;
}

}  // namespace
}  // namespace zorva::battle::testing
