/*
 * Checks that a battle gives the same result from the loaded module as from the compiled code, and
 * that the module stays mapped just as long as it is needed. Most tests drive battles from Lua:
 * open takes the battle's id and whether to use the module, play advances it and call invokes one
 * of its methods. Results return as notes, logged errors or report bytes. Further tests cover
 * events, a module update, the scene component and the test components.
 */
#include <gmock/gmock.h>

#include "app/battle/BattleDomain.h"
#include "app/battle/ClientLuaScene.h"
#include "app/battle/ILManager.h"
#include "app/battle/TestComponents.h"
#include "app/battle/interpreter/ValueBinders.h"
#include "battle/core/report/VerifyList.h"
#include "core/events/EventManager.h"
#include "core/files/File.h"
#include "core/log/LogManager.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "resources/TypeAB.h"
#include "resources/update/ResManager.h"
#include "resources/version/GameVersion.h"
#include "tests/app/battle/support/BattleHostTest.h"
#include "tests/resources/support/ResourceServer.h"

namespace zorva {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class BattleHost : public testing::BattleHostTest {
protected:
    BattleHost() { LogManager::instance().OpenAllLog = true; }

    // The arguments are the same for each battle, so two reports differ only where the battles do.
    static ByteArray Report(int id) {
        return *RunLua(fmt::format("return call({}, 'Serialize', 1, 1, 1, 1, '1.0')", id)).AsBytes();
    }

    static ByteArray PlayAlone(bool inModule) {
        RunLua(fmt::format("open(0, {}); while play(0) do end", inModule));
        // The report has to be taken before Destroy, which ends the battle that it is read from.
        const ByteArray report = Report(0);
        RunLua("IL.Destroy(0)");
        return report;
    }

    static ILManager& Host() { return ILManager::instance(); }
};

TEST_F(BattleHost, TheModuleAndTheCompiledCodeGiveOneReportAloneAndSideBySide) {
    Step();
    const ByteArray compiled = PlayAlone(false), loaded = PlayAlone(true);
    battle::VerifyList report;
    report.Deserialize(loaded);
    // Without these two checks, a pair of equally empty reports would pass.
    EXPECT_NE(report.checksum, 0);
    EXPECT_GT(report.list.size(), 3u);
    // The flag tells the module's report from the other by design. The exchange checks it and
    // clears it, so that the remaining bytes can be compared.
    EXPECT_TRUE(std::exchange(report.isILRun, false));
    EXPECT_EQ(report.Serialize(), compiled);

    // Both battles advance in each round, even when one is over, so state shared between them
    // would show up as a report that differs from the one made alone.
    RunLua(R"(open(1, true); open(2, false)
              note(call(1, "IsUseIL"), call(2, "IsUseIL"), GameFrameWork.LuaManager.IsIL())
              repeat local first, second = play(1), play(2) until not (first or second))");
    EXPECT_THAT(TakeNotes(), ElementsAre("true false false"));
    EXPECT_EQ(Report(1), loaded);
    EXPECT_EQ(Report(2), compiled);
}

TEST_F(BattleHost, TheModuleStaysUntilTheLastBattleOrTheScriptsEnd) {
    // Battle 2 is opened twice, yet one Destroy ends it: the module is held per battle, not per
    // call of open.
    RunLua("open(1, true); open(2, true); open(2, true); IL.Destroy(1)");
    EXPECT_TRUE(IsModuleMapped());
    RunLua("IL.Destroy(2)");
    EXPECT_FALSE(IsModuleMapped());

    // This battle is never destroyed by hand; restarting the scripts has to release both it and
    // its handler.
    RunLua("open(1, true); IL.RegisterEventHandler('Won', function() end, 1, nil)");
    StartScripts();
    EXPECT_FALSE(IsModuleMapped());
    EXPECT_EQ(RunLua("return ILToluaManager.eventDict.Count"), Value(0.0));
    EventManager::instance().SendEvent("Won");  // A stale handler would throw.
}

TEST_F(BattleHost, TheDomainRunsTheFixedPointRedirections) {
    RunLua("open(0, true)");
    BattleDomain& domain = *Host().GetDomain();
    EXPECT_EQ(domain.redirections.Signatures().size(), 67u + 16 + 19 + 29);
    // Subtraction shows the order of the operands, which a sum would hide: 7 is pushed first and 2
    // on top, and the result is 7 - 2 = 5. It takes the place of the operands, so one step down
    // from the top finds it.
    for (const int operand : {7, 2}) il::Fix64Binder::Push(Fix64(operand), domain.stack, domain.stack.top++);
    domain.InvokeRedirection("Fix64.op_Subtraction(Fix64, Fix64): Fix64");
    EXPECT_EQ(il::Fix64Binder::Parse(domain.stack, --domain.stack.top), Fix64(5));
}

// Scores 3 and 4 show that removing the first handler leaves the second at work. With score 5 the
// handler destroys the battle whose SendAction is still running, so in the module's case the code
// must stay mapped until that call has returned, and be gone afterwards.
TEST_F(BattleHost, EventsReachTheBusAndAHandlerMayDestroyTheBattle) {
    for (const bool inModule : {false, true}) {
        RunLua(fmt::format("open(0, {})", inModule));
        RunLua(R"(
            local function hear(self, name, args) note(self, name, args.Count, args[0].score) end
            local first = IL.RegisterEventHandler("Won", hear, 0, "first")
            IL.RegisterEventHandler("Won", hear, 0, "second")
            call(0, "SendAction", "Won", Hashtable({score = 3}))
            IL.RemoveEventHandler("Won", first)
            call(0, "SendAction", "Won", Hashtable({score = 4}))
            IL.ClearAllEventHandler()
            IL.RegisterEventHandler("Won", function() IL.Destroy(0) end, 0, nil)
            call(0, "SendAction", "Won", Hashtable({score = 5}))
            note(IL.HasBattleInstance(0))
            IL.ClearAllEventHandler())");
        EXPECT_THAT(TakeNotes(), ElementsAre("first Won 1 3", "second Won 1 3", "second Won 1 4", "false"));
        EXPECT_FALSE(IsModuleMapped());
    }
    EXPECT_TRUE(WasLogged(R"(ILEventHandler dataParam:{"score":5})"));
}

TEST_F(BattleHost, CallsWithoutABattleOrAMethod) {
    EXPECT_TRUE(RunLua("IL.Update(3); return IL.InvokeILMethod('Start', 3)").IsAbsent());
    EXPECT_THAT(ErrorOf("call(3, 'Start')"), HasSubstr("There is no battle 3"));
    EXPECT_THAT(ErrorOf("IL.RegisterEventHandler('Won', function() note('heard') end, 3, nil)"),
                HasSubstr("no battle"));
    // The refused registration must leave nothing behind on the bus, so this event is heard by
    // nobody.
    EventManager::instance().SendEvent("Won");
    EXPECT_THAT(TakeNotes(), IsEmpty());

    // Three calls name a missing method but two errors are expected: InvokeUpdateMethod passes
    // over it silently.
    RunLua("open(0, false); open(1, true); call(0, 'Fly'); IL.InvokeILMethod('Fly', 1)");
    Host().InvokeUpdateMethod("Fly", 0, {});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("调用原生的方法不存在:Fly"), HasSubstr("调用IL的方法不存在:Fly")));
    // A string of digits is not converted to a number.
    EXPECT_THAT(ErrorOf("call(1, 'SwitchSpeed', '1')"), HasSubstr("double"));
}

// The replaced function returns nothing, which is not taken for false. The failed start leaves no
// battle behind.
TEST_F(BattleHost, TheModuleNeedsABooleanFromTheScripts) {
    EXPECT_THAT(ErrorOf("Data.BaseDataManager.getILOnJIT = function() end; open(0, true)"), HasSubstr("bool"));
    EXPECT_FALSE(Host().GetBattleRefManager(0));
}

TEST_F(BattleHost, EachConsoleErrorIsCopiedOnceWhileTheModuleRuns) {
    // Counts the copies of one error in the newest log: splitting at the word gives one part more
    // than there are matches. The copying begins with the first module battle and, as the last
    // count shows, goes on after that battle ends.
    const auto copies = [&] {
        Console::LogError("Oops");
        TakeErrors();
        LogManager& log = LogManager::instance();
        log.WriteLog(true);
        return Split(log.GetLogByDataKey(log.logDataList().back()).value_or(""), "Oops").size() - 1;
    };
    LogManager::instance().LogInfo("Start");
    EXPECT_EQ(copies(), 0u);
    RunLua("open(0, true)");
    EXPECT_EQ(copies(), 1u);
    EXPECT_EQ(copies(), 1u);
    RunLua("IL.Destroy(0)");
    EXPECT_EQ(copies(), 1u);
}

// No arguments give null and a single one returns the very same list. From two on they are wrapped
// as one inner list, so six become a list whose first element holds six; a seventh is refused.
TEST(ILManager, TransParamObjectPacksTwoToSixArguments) {
    const ListPtr one = MakeList({1});
    EXPECT_EQ(ILManager::TransParamObject(MakeList()), nullptr);
    EXPECT_EQ(ILManager::TransParamObject(one), one);
    EXPECT_EQ(ILManager::TransParamObject(MakeList({1, 2, 3, 4, 5, 6}))->at(0).AsList()->size(), 6u);
    EXPECT_THROW(ILManager::TransParamObject(MakeList({1, 2, 3, 4, 5, 6, 7})), ArgumentError);
}

using BattleHostThread = BattleHost;

TEST_F(BattleHostThread, AnUpdatedModuleIsChosenAndADamagedOneRefusedUntilItIsRepaired) {
    testing::ResourceServer server;
    const testing::TempFolder build;
    // The new text is as long as the old one, so nothing else in the binary moves, and the changed
    // message later proves which module ran.
    const std::string patched =
        ReplaceAll(AsText(File::ReadAllBytes(ModulePath())), "param not match", "PARAM NOT MATCH");
    build.Write("TDBattle.so", patched);
    server.Publish(content.Path(), "1.0.1", build.Path("TDBattle.so"));
    EXPECT_FALSE(Host().InvokeUseIL({}, false, false, 0));
    Host().Destroy(0);

    bool isUpdated = false;
    const std::string url = server.http.Url();
    ResManager::instance().HasServerResfresh(
        url, [&] { ResManager::instance().StartVersionResfresh(url, [&] { isUpdated = true; }, {}, {}); });
    // The rest of the test has no meaning without the finished update, so a failure stops it here.
    ASSERT_TRUE(client.RunUntil([&] { return isUpdated; }));
    RestartResources();

    const std::string file =
        GameVersion::instance().GetCurResVO(TypeAB::AddRoot(PathData::ILL_TARGET_DLL_PATH))->realPath();
    // Flips the lowest bit of the middle byte, for example 0x10 to 0x11. A second call flips it
    // back, which is the repair below. The file's length stays the same, so its content alone
    // gives the damage away.
    const auto flipByte = [&] {
        ByteArray bytes = File::ReadAllBytes(file);
        bytes[bytes.size() / 2] ^= 1;
        File::WriteAllBytes(file, bytes);
    };
    // It asks for the compiled code, yet the module runs, because an updated one is now present.
    const auto start = [] { return RunLua("open(0, false); return IL.HasBattleInstance(0)").AsBool(); };
    ASSERT_TRUE(start());
    RunLua("call(0, 'RegisterActon', ArrayList()); IL.Destroy(0)");
    EXPECT_TRUE(WasLogged("PARAM NOT MATCH ,len :0\nat TDBattle.BattleRefMainManager.RegisterActon"));
    TakeErrors();

    flipByte();
    EXPECT_FALSE(start());
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("IL虚拟机启动失败：The MD5 of")));
    flipByte();
    EXPECT_TRUE(start());
}

class BattleScene : public BattleHost {
protected:
    // Registers the script before the component that loads it is created. The doubled braces are
    // literal ones for fmt, and onStart becomes the last statement of StartScene.
    ClientLuaScene* Make(std::string_view onStart, bool isMainThread = false) {
        scripts->sources["LuaScript/Field.lua"] = fmt::format(R"(return {{
            Awake = function() note("Awake") end,
            StartScene = function(self, height, width, scene) note(height, width, IL.HasBattleInstance(0)); {} end,
            Update = function() note("Update") end,
            Dispose = function() note("Dispose", IL.HasBattleInstance(0)) end}})",
                                                              onStart);
        const auto json = R"({{"components": [{{"type": "ClientLuaScene", "luaPath": "LuaScript/Field.lua",
                                                "isMainThread": {}}}]}})";
        return InstantiateJson(fmt::format(fmt::runtime(json), isMainThread))->GetComponent<ClientLuaScene>();
    }
};

// The battle exists before StartScene and still exists during Dispose, so the script can use it
// from start to end; it is gone once the scene is destroyed.
TEST_F(BattleScene, RunsItsScriptAndOwnsBattleZero) {
    ClientLuaScene* scene = Make("");
    Step(2);
    DestroyImmediate(scene);
    EXPECT_THAT(TakeNotes(), ElementsAre("Awake", "750 1334 true", "Update", "Update", "Dispose true"));
    EXPECT_FALSE(Host().GetBattleRefManager(0));
}

// Disposing inside StartScene suppresses the updates of both steps, and destroying the scene later
// must not dispose of it again: "Dispose" is noted once.
TEST_F(BattleScene, AScriptWithoutABattleMayDisposeItAtItsStart) {
    ClientLuaScene* scene = Make("scene.resType = 2; scene:Dispose()", true);
    Step(2);
    EXPECT_EQ(scene->resType, -1);
    DestroyImmediate(scene);
    EXPECT_THAT(TakeNotes(), ElementsAre("Awake", "750 1334 false", "Dispose false"));
}

TEST_F(BattleHost, TheTestComponentsDriveBattleZero) {
    auto* driver = Spawn<ILGameStart>();
    Step();
    RunLua("open(0, false)");
    // Nothing in the script plays the battle, so update data can come only from the driver.
    Advance(1);
    EXPECT_GT(RunLua("return call(0, 'GetUpdateData').Count").AsDouble(), 0);
    DestroyImmediate(driver);
    EXPECT_FALSE(Host().GetBattleRefManager(0));

    Spawn<ILTest>();
    Step();
    EXPECT_TRUE(WasLogged("BattleInitSucess!!") && IsModuleMapped());
    Host().Dispose(0);
    // One click, pressed and released in separate steps, reaches for the battle that was just
    // disposed of and must log one error, not two.
    for (const PointerAction action : {PointerAction::Down, PointerAction::Up}) {
        Input::PostMouse(action, Vector2(200, Screen::GetSize().y - 20));
        Step();
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("There is no battle 0")));
}

}  // namespace
}  // namespace zorva
