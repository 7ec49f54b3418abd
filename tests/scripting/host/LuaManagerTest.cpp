#include <gmock/gmock.h>
#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <optional>
#include <thread>
#include <vector>

#include "core/files/AppLocation.h"
#include "core/json/JSONCensus.h"
#include "core/json/JSONNode.h"
#include "scripting/host/GameGlobalData.h"
#include "scripting/host/ScriptData.h"
#include "scripting/lua/CollectorPacer.h"
#include "tests/scripting/support/ScriptTest.h"

namespace zorva {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class LuaManagerTest : public testing::ScriptTest {
protected:
    /// Checks `tostring` of each expression, in which M is the LuaManager.
    void ExpectResults(std::initializer_list<std::pair<std::string_view, std::string_view>> cases) {
        for (const auto& [expression, expected] : cases) {
            EXPECT_EQ(
                RunLua(fmt::format("local M = GameFrameWork.LuaManager; return tostring({})", expression)).ToString(),
                expected)
                << expression;
        }
    }

    void ExpectErrors(std::initializer_list<std::pair<std::string_view, std::string_view>> cases) {
        for (const auto& [call, message] : cases) {
            EXPECT_THAT(ErrorOf(fmt::format("GameFrameWork.LuaManager.{}", call)), HasSubstr(message)) << call;
        }
    }
};

TEST_F(LuaManagerTest, BindingSpansFramesAndEndsAtAHundred) {
    std::vector<int> progress;
    bool isReady = false;
    LuaManager::InitLuaWith(scripts, [&] { isReady = !LuaManager::isInitLua; });
    while (!isReady) {  // Step() runs the callback that sets it.
        progress.push_back(LuaManager::initLuaProgress);
        Step();
    }
    EXPECT_THAT(progress, ElementsAre(0, 25, 50, 75));
    EXPECT_EQ(LuaManager::initLuaProgress, 100);
    EXPECT_TRUE(engine::GameObject::Find("LuaSvrProxy"));
    EXPECT_FALSE(LuaManager::CreatLuaTable());
}

TEST_F(LuaManagerTest, AMissingOrFailingScriptDoesNotGetThePreviousMain) {
    scripts->sources.Set("Raises.lua", "error('no')");
    scripts->sources.Set("NoMain.lua", "");
    for (const char* path : {"Missing.lua", "Raises.lua"}) {
        EXPECT_TRUE(LuaManager::luaSvr->start(path).IsAbsent());
        EXPECT_FALSE(LuaManager::luaSvr->GetLuaTable(path));
        EXPECT_EQ(TakeScriptErrors().size(), 2u);
    }
    EXPECT_EQ(Value(LuaManager::luaSvr->GetLuaTable("NoMain.lua")), RunLua("return Data"));
}

TEST_F(LuaManagerTest, AScriptMayEndTheVmThatRunsIt) {
    scripts->sources.Set("Ends.lua", "GameFrameWork.LuaManager.DestoryLua(); return {}");
    FormulaRule::instance().init(AsLuaFunction(RunLua("return tonumber")));
    EXPECT_EQ(FormulaRule::instance().formulaByString("1.5"), 1.5);

    EXPECT_FALSE(LuaManager::luaSvr->GetLuaTable("Ends.lua"));
    EXPECT_FALSE(LuaManager::luaSvr || LuaManager::mainTable || engine::GameObject::Find("LuaSvrProxy"));
    EXPECT_THROW(FormulaRule::instance().formulaByString("1"), NullError);
    EXPECT_TRUE(GameGlobalData::instance().callLuaFun("A", "B").IsAbsent());
}

TEST_F(LuaManagerTest, TwentyVmsLeaveNothingBehind) {
    const auto restart = [this] {
        const auto held = std::make_shared<ByteArray>();
        SetGlobal("held", held);
        RunLua(
            "cycle = Hashtable({[held] = function() return cycle end}); Data.all = {Engine.Vector3(1, 2, 3), "
            "DateTime.Now}");
        StartScripts();
        EXPECT_EQ(held.use_count(), 1);
    };
    for (int warmUp = 0; warmUp < 3; ++warmUp) restart();
    const size_t before = mallinfo2().uordblks;
    for (int count = 0; count < 20; ++count) restart();
    EXPECT_LT(mallinfo2().uordblks, before + 20'000);
}

TEST_F(LuaManagerTest, TheDataBridgeWalksPathsAndCallsManagers) {
    RunLua(R"(
        Data.City = {isMove = true, native = Hashtable({globals = GameGlobalData.instance}), list = ArrayList()}
        Data.Panels = {Open = function(self, ...) note(self == Data.Panels, select("#", ...), ...); return 7 end}
    )");
    const GameGlobalData& data = GameGlobalData::instance();
    EXPECT_EQ(data.getLuaData("City.isMove"), Value(true));
    EXPECT_EQ(data.getLuaData("City.native.globals.IsSceneMove"), Value(false));
    EXPECT_TRUE(data.getLuaData("Town.isMove").IsAbsent());
    EXPECT_THROW(data.getLuaData("City.list.first"), CastError);

    EXPECT_EQ(data.callLuaFun("Panels", "Open", "key", nullptr, 3), Value(7.0));
    RunLua("GameGlobalData.instance:callLuaFun('Panels', 'Open')");
    EXPECT_THAT(TakeNotes(), ElementsAre("true 3 key nil 3", "true 0"));
    EXPECT_THROW(data.callLuaFun("Panels", "Close"), NullError);
    EXPECT_THROW(data.callLuaFun("City", "isMove"), CastError);
}

TEST_F(LuaManagerTest, DataHelpers) {
    ExpectResults({
        {"M.GetJsonData('1.5')", "1"},
        {"M.GetJsonData('')", "nil"},
        {R"(M.GetJsonData('{"a":[1,{"b":"x"}]}').a[1].b)", "x"},
        {"M.GetLuaJsonDataByLuaByteAry({34, -61, -87, 34})", "é"},
        {"M.GetSinplePropertyByLuaByteAry({195, 169})", "é"},
        {"M.GetSinplePropertyByLuaByteAry({}) .. tostring(M.GetJsonDataByLuaByteAry({}))", "nil"},
        {"M.ByteToCJson(ByteArray('[1.5] junk'), 5, 1, 2)[1]", "1.5"},
        {"M.ObjectToJsonString(M.StringSplit('  a,,b ', ','))", R"(["a","","b"])"},
        {"M.isEqual(Main, Main) and M.isEqual() and not M.isEqual(1, 1)", "true"},
    });
    ExpectErrors({
        {"GetJsonDataByLuaByteAry({200})", "200 does not fit a byte"},
        {"ByteToCJson(ByteArray('[]'), 3, 1, 2)", "out of range"},
        {"AddNumParmToAry(ArrayList(), 2^63)", "does not fit"},
        {"GetVectorArray({1})", "expected Engine.Vector3"},
    });
    const ListPtr numbers = MakeList();
    SetGlobal("numbers", numbers);
    RunLua("local M = GameFrameWork.LuaManager; M.AddNumParmToAry(numbers, 3); M.AddNumParmToAry(numbers, 2.5)");
    ASSERT_EQ(numbers->size(), 2u);
    EXPECT_EQ(numbers->at(0).GetKind(), Value::Kind::Int64);
    EXPECT_EQ(numbers->at(1), Value(2.5));

    ExpectResults({{"M.ByteToCJson(ByteArray('{x'), 2, 7, 8)", "nil"}});
    EXPECT_TRUE(WasLogged("ByteToCJson 转换错误：dest:7,cmd:8,error:"));
    TakeErrors();
}

TEST_F(LuaManagerTest, TextHelpers) {
    RunLua(R"(Data.BaseDataManager = {getBaseDataByAttrToCS = function(self, name, filter)
        return ArrayList(filter.unicode == "/ude00" and {{replaceUnicode = "/u23/u31"}} or {})
    end})");
    package.Write("dotted.dir/ResourcesData/GameData/basedb_F/basedata/Hero_json.v2.json", "");
    AppLocation::Set({.dataPath = package.Path("dotted.dir"), .persistentDataPath = storage.Path()});
    ExpectResults({
        {"M.CompareLong('9007199254740993', '9007199254740992')", "1"},
        {"M.LongOperation('9223372036854775807', '1', '+')", "-9223372036854775808"},
        {"M.LongOperation('-7', '2', '/') .. M.LongOperation('7', '2', '%')", "-30"},
        {"M.LongOperation2('10', -0.39, '*')", "-3"},
        {"M.StringSub('a😀中', 1, 3)", "😀中"},
        {"M.RemoveUnioceString('a😀☺🤖b')", "a☺🤖b"},
        {"M.ToUnicodeString('🌀x😀')", "x#1"},
        {"M.FormatXAndY('😀 at 123：456!', 500, 500).startIndex", "7"},
        {"M.FromUnicodeString('\\\\u41\\\\ud83d')", "A\uFFFD"},
        {"M.FormatKXY('K:1 X:20 Y:30', 500, 500).len", "13"},
        {"M.FormatXAndY('999:100 1:1', 500, 500)", "nil"},
        {"M.GetFileData()[0]", "Hero_json"},
        {"DateTime(2024, 2, 28):AddSeconds(86400):ToString('MM-dd')", "02-29"},
    });
    ExpectErrors({
        {"LongOperation('1', '0', '/')", "Division by zero"},
        {"LongOperation('-9223372036854775808', '-1', '/')", "does not fit"},
        {"LongOperation2('1', 0, '/')", "does not fit"},
        {"StringSub('abc', 2, 2)", "out of range"},
    });
}

TEST_F(LuaManagerTest, RoutinesWaitAndTakeValuesFromInnerRoutines) {
    SetGlobal("host", Spawn<engine::Behaviour>());
    RunLua(R"(
        local R = LuaRoutineExtension
        R.StartRoutine(host, function()
            note(coroutine.yield(R.LuaRoutine(function()
                coroutine.yield()
                coroutine.yield(R.YieldBreak({1, 2}))
                note("unreached")
            end)))
            note("next", coroutine.yield())
            error("late")
        end)
    )");
    EXPECT_THAT(TakeNotes(), IsEmpty());
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("1 2"));
    Step(3);
    EXPECT_THAT(TakeNotes(), ElementsAre("next"));
    EXPECT_THAT(TakeScriptErrors(), ElementsAre(HasSubstr("late")));
}

/// About a megabyte of `item` over and over, in an array.
std::string ListOf(std::string_view item) {
    std::string text = "[";
    for (size_t index = 0; text.size() < (1 << 20); ++index) {
        text += fmt::format(fmt::runtime(item), index);
        text += ',';
    }
    text.back() = ']';
    return text;
}

// The count of what decoding builds is taken before anything is built, so it must not fall short of what the VM then
// holds, for any shape, and should not be far above it either, or honest answers would seem larger than they are.
TEST_F(LuaManagerTest, WhatDecodingBuildsIsCountedBeforehand) {
    std::string texts[] = {
        ListOf("[]"),
        ListOf("{{}}"),
        ListOf("0"),
        ListOf("[{0},2]"),
        ListOf(R"({{"id":{0},"name":"city {0}","x":12,"y":3.5}})"),
        ListOf(R"("name {0}")"),
        "{" + ListOf(R"("key {0}":0)").substr(1) + "}",
        "\"" + std::string(1 << 20, 'x') + "\"",
    };
    texts[6].erase(texts[6].size() - 2, 1);  // The array's bracket.
    RunLua("collectgarbage('stop')");
    for (const std::string& text : texts) {
        SetGlobal("text", text);
        const double kib = RunLua(R"(
            collectgarbage()
            local before = collectgarbage("count")
            decoded = cjson.decode(text)
            return collectgarbage("count") - before
        )")
                               .ToDouble();
        const size_t built = static_cast<size_t>(kib * 1024);
        // Less the text and the decoder's copy of it, which lie outside the VM.
        const size_t counted = ScriptData::DecodedBytes(text.size(), JSONCensus::Of(text)) - 2 * text.size();
        EXPECT_GE(counted, built) << text.substr(0, 20);
        EXPECT_LE(counted, 5 * built / 2) << text.substr(0, 20);
        RunLua("decoded = nil");
    }
    RunLua("collectgarbage('restart')");
}

// Every decode of a text counts what it would build before building it, and past the bound fails as a text that does
// not decode does, each with its own line. The same texts decode once the bound admits them.
TEST_F(LuaManagerTest, JsonPastTheBoundOfWhatDecodingBuildsIsRefused) {
    std::string arrays = "[";
    for (int index = 0; index < 200; ++index) arrays += "[],";
    arrays.back() = ']';
    SetGlobal("text", arrays);
    SetGlobal("bytes", MakeBytes(ToBytes(arrays)));
    const ListPtr byteList = MakeList();
    for (const char byte : arrays) byteList->push_back(int32_t{byte});
    SetGlobal("byteList", byteList);

    const struct {
        std::string_view call;
        std::string_view line;
    } cases[] = {
        {"StringToCJson(text)", "StringToCJson 转换错误：The text of 601 bytes would decode to"},
        {"ByteToCJson(bytes, #text, 7, 8)", "ByteToCJson 转换错误：dest:7,cmd:8,error:The text of 601 bytes"},
        {"GetJsonData(text)", "above the limit of 2700 bytes,json:[[],[]"},
        {"GetJsonDataByLuaByteAry(byteList)", "above the limit of 2700 bytes,json:[[],[]"},
        {"GetLuaJsonData(text)", "The text of 601 bytes would decode to"},
        {"GetLuaJsonDataByLuaByteAry(byteList)", "The text of 601 bytes would decode to"},
    };
    const size_t bound = std::exchange(ScriptData::maxTextBytes, 100);
    for (const auto& [call, line] : cases) {
        logged.clear();
        EXPECT_EQ(RunLua(fmt::format("local v = GameFrameWork.LuaManager.{}; return v == nil", call)), Value(true))
            << call;
        EXPECT_TRUE(WasLogged(line)) << call;
        TakeErrors();
    }
    ScriptData::maxTextBytes = bound;
    for (const auto& [call, line] : cases) {
        EXPECT_EQ(RunLua(fmt::format("return #GameFrameWork.LuaManager.{}", call)), Value(200.0)) << call;
    }
}

// A text nested deeper than either decoder reads is refused before it is read, also where a script has raised cjson's
// own limit, for the count stops there.
TEST_F(LuaManagerTest, JsonDeeperThanTheDecodersReadIsRefused) {
    RunLua("cjson.decode_max_depth(100000)");
    SetGlobal("deep", std::string(1001, '[') + std::string(1001, ']'));
    SetGlobal("fits", std::string(1000, '[') + std::string(1000, ']'));
    for (const char* call : {"StringToCJson(deep)", "GetJsonData(deep)", "StringToCJson(fits)"}) {
        logged.clear();
        EXPECT_EQ(RunLua(fmt::format("return GameFrameWork.LuaManager.{} == nil", call)),
                  Value(std::string_view(call).ends_with("(deep)")))
            << call;
        EXPECT_EQ(WasLogged("nests deeper than 1000 levels"), std::string_view(call).ends_with("(deep)")) << call;
        TakeErrors();
    }
}

// The tree takes more than JSON: values after the outermost container go into it, a text without a colon is a value
// under the empty key in place of the one before, and a line comment is skipped only while comments are allowed. The
// scripts see what the tree makes of each, and each counts what the tree builds for it: counted for the grammar of JSON
// alone, the first two would count nothing for their values.
TEST_F(LuaManagerTest, WhatTheTreeTakesBeyondJsonDecodesAndIsCounted) {
    std::string after = "[1]", colonless = "{";
    for (int index = 0; index < 100; ++index) {
        after += ",2";
        colonless += R"("x",)";
    }
    colonless += R"("last"})";
    const struct {
        std::string text;
        std::string_view read;
        Value expected;
        bool allowsComments = true;
    } cases[] = {
        {after, "#v", 100.0},  // The last value, which no separator ends, is dropped.
        {colonless, "v['']", "last"},
        {"[1,//2\n3]", "#v", 2.0},
        {"[1,//2\n3]", "v[1]", "//23", false},
    };
    for (const auto& [text, read, expected, allowsComments] : cases) {
        JSONNode::allowLineComments = allowsComments;
        SetGlobal("text", text);
        EXPECT_EQ(RunLua(fmt::format("local v = GameFrameWork.LuaManager.GetJsonData(text); return {}", read)),
                  expected)
            << text;
        const JSONCensus census = JSONCensus::Of(text);
        EXPECT_GE(census.elements + census.members, 2 + 99 * (text.size() > 100)) << text;
    }
    JSONNode::allowLineComments = true;
}

CollectorPacer& Pacer() {
    return LuaManager::luaSvr->State().Pacer();
}

// What decoding built of the tables let go of counts until three cycles of the collector have ended since: the first
// may have marked them before they were let go of, and the second may only run the finaliser of the answer object that
// held them. A new VM has a pacer of its own, which counts nothing of the last one's.
TEST_F(LuaManagerTest, TablesLetGoOfCountUntilThreeCyclesHaveEnded) {
    const auto endCycle = [] { RunLua("repeat until collectgarbage('step', 0)"); };
    endCycle();
    Pacer().Step(1000);
    EXPECT_EQ(Pacer().UncollectedBytes(), 1000u);
    endCycle();
    Pacer().Step(10);
    EXPECT_EQ(Pacer().UncollectedBytes(), 1010u);
    endCycle();
    Pacer().Step(0);
    EXPECT_EQ(Pacer().UncollectedBytes(), 1010u);
    endCycle();
    Pacer().Step(0);
    EXPECT_EQ(Pacer().UncollectedBytes(), 10u);
    Pacer().Step(10);
    LuaManager::DestoryLua();
    StartScripts();
    EXPECT_EQ(Pacer().UncollectedBytes(), 0u);
}

// The goal of the heap is what the scripts keep, as the last cycle's end showed it, times the scripts' pause, plus
// the headroom.
TEST_F(LuaManagerTest, TheHeapsGoalIsWhatTheScriptsKeepTimesTheirPause) {
    constexpr size_t headroom = size_t{64} << 20;
    KeepAMillionTables();
    RunLua("collectgarbage(); collectgarbage('setpause', 150)");
    Pacer().Step(0);
    const double heap = static_cast<double>(LuaManager::luaSvr->State().HeapBytes());
    EXPECT_NEAR(static_cast<double>(Pacer().KeptBytes()), heap, heap / 100);
    EXPECT_NEAR(static_cast<double>(Pacer().Goal(headroom) - headroom), 1.5 * heap, heap / 100);

    // What was let go of does not count as kept, though a cycle that the host's steps did not see free it has ended,
    // until the steps see it freed or three cycles have ended.
    const auto letGo = [&] {
        RunLua("garbage = {}; for index = 1, 100000 do garbage[index] = {} end");
        const size_t garbage = LuaManager::luaSvr->State().HeapBytes() - static_cast<size_t>(heap);
        RunLua("garbage = nil");
        Pacer().Step(garbage);
        return static_cast<double>(garbage);
    };
    const double garbage = letGo();
    RunLua("collectgarbage()");
    Pacer().Step(0);
    EXPECT_NEAR(static_cast<double>(Pacer().KeptBytes()), heap - garbage, heap / 100);
    RunLua("collectgarbage(); collectgarbage(); collectgarbage()");
    Pacer().Step(0);
    EXPECT_NEAR(static_cast<double>(Pacer().KeptBytes()), heap, heap / 100);

    letGo();
    const CollectorPacer::Wait waiting{.pendingBytes = size_t{1} << 50};
    for (int frame = 0; frame < 10'000 && Pacer().UncollectedBytes() > 0; ++frame) Pacer().Step(0, waiting);
    RunLua("collectgarbage()");
    Pacer().Step(0);
    EXPECT_NEAR(static_cast<double>(Pacer().KeptBytes()), heap, heap / 100);
    RunLua("kept = nil; collectgarbage('setpause', 200)");
}

// While the reads wait for it, the collector takes its share of the main thread's wall-clock time, whatever the frame
// rate: 16 ms of a frame at 30 frames a second and 125 ms at 4, where a time per frame would starve the slow frames and
// halve the fast. When nothing waits, or the heap is under the goal, it takes collectTimePerFrame.
TEST_F(LuaManagerTest, WhileTheReadsWaitTheCollectorTakesItsShareOfTheWallClock) {
    using namespace std::chrono;
    KeepAMillionTables();
    RunLua("collectgarbage()");
    const CollectorPacer::Wait never{.pendingBytes = size_t{1} << 50};  // So that each frame takes its whole time.
    const auto processorTime = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return seconds(now.tv_sec) + nanoseconds(now.tv_nsec);
    };
    for (const milliseconds frame : {milliseconds(33), milliseconds(250)}) {
        auto begun = steady_clock::now();
        Pacer().Step(0, never);
        steady_clock::duration took = steady_clock::now() - begun;
        steady_clock::duration settledTook{}, settledSpan{};
        for (int index = 0; index < 8; ++index) {
            const auto frameBegun = steady_clock::now();
            std::this_thread::sleep_for(frame - took);
            begun = steady_clock::now();
            const auto processorBegun = processorTime();
            Pacer().Step(0, never);
            took = steady_clock::now() - begun;
            if (index < 4) continue;  // The share settles within a few frames of a change of rate.
            settledTook += took;
            settledSpan += steady_clock::now() - frameBegun;
            // However loaded the machine is, no more of the processor than that and a step, which may end a cycle.
            const auto share = duration_cast<microseconds>(frame * MainThreadShare::share);
            EXPECT_LE(processorTime() - processorBegun, share + milliseconds(15)) << frame.count() << " ms frames";
        }
        // Over the frames, not each: a step that ends a cycle runs past its time, and the next has less of it.
        const double taken = duration<double>(settledTook) / duration<double>(settledSpan);
        EXPECT_GE(taken, MainThreadShare::share * 0.8) << frame.count() << " ms frames";
    }
    // The middle of five frames, since one indivisible step, such as the end of a cycle over a million tables, runs
    // past any frame's time.
    const auto middleFrame = [&](const std::optional<CollectorPacer::Wait>& wait) {
        std::vector<steady_clock::duration> took;
        for (int index = 0; index < 5; ++index) {
            const auto begun = steady_clock::now();
            Pacer().Step(0, wait);
            took.push_back(steady_clock::now() - begun);
        }
        std::ranges::nth_element(took, took.begin() + 2);
        return took[2];
    };
    Pacer().Step(size_t{64} << 20);
    EXPECT_LT(middleFrame(std::nullopt), CollectorPacer::collectTimePerFrame + milliseconds(5));
    // A heap under the goal waits for nothing.
    EXPECT_LT(middleFrame(CollectorPacer::Wait{.headroom = size_t{64} << 20}),
              CollectorPacer::collectTimePerFrame + milliseconds(5));
    RunLua("kept = nil");
}

TEST_F(LuaManagerTest, RoutinesThatNestWithoutEndAreAnError) {
    SetGlobal("host", Spawn<engine::Behaviour>());
    RunLua(R"(
        local function dive() coroutine.yield(LuaRoutineExtension.LuaRoutine(dive)) end
        LuaRoutineExtension.StartRoutine(host, dive)
    )");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nested too deeply")));
}

}  // namespace
}  // namespace zorva
