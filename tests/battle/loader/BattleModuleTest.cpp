/*
 * Loads the battle library from the bytes of its file and holds it against the battle linked into
 * the test. A battle is driven by method names through Call, with loosely typed values as
 * arguments and results, so the same steps suit the loaded and the linked entry. The loaded entry
 * keeps the library mapped, and dropping the last reference to it must unmap the library, while
 * results and exceptions already handed out stay usable. The remaining tests patch or truncate the
 * image to see what is told apart and what is refused.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base/Callback.h"
#include "battle/core/report/VerifyList.h"
#include "battle/loader/BattleModule.h"
#include "battle/module/BattleLibrary.h"
#include "core/json/JSONNode.h"
#include "tests/battle/support/Battlefield.h"
#include "tests/support/Folders.h"

namespace zorva::battle::testing {
namespace {

std::string ReadFile(const std::string& path) {
    // Streams to the end instead of asking for a size, because files under /proc report a size of
    // zero. A file that can't be opened gives an empty string.
    return (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
}

bool IsModuleMapped() {
    // Linux lists a mapping of a memory file under "memfd:" and the name it was created with.
    return Contains(ReadFile("/proc/self/maps"), "memfd:TDBattle");
}

Value Call(BattleEntry& entry, std::string_view name, const List& arguments = {}) {
    return entry.Invoke(name, arguments);
}

void StartBattle(BattleEntry& entry) {
    Call(entry, "InitLevelData", {1.0, false, false, false});
    Call(entry, "SetEmbattleData", {HeroTable(FieldHost::AllHeroes()), 7.0});
    Call(entry, "Start");
}

struct Module : ::testing::Test {
    Module() { host.BusyLevel(1).useIL = true; }

    std::shared_ptr<BattleEntry> Load(std::string_view bytes) {
        // The BattleModule is a temporary that dies with this statement, so the returned entry
        // alone has to keep the code mapped.
        return BattleModule(AsBytes(bytes), host).Instantiate(BattleEntry::TypeName);
    }

    FieldHost host;
    const std::string image = ReadFile(zorva::testing::BuildPath("bin/TDBattle.so"));
};

TEST_F(Module, GivesTheSameReportAsTheCompiledBattleBesideIt) {
    FieldHost compiledHost;
    BattleRefMainManager compiled(compiledHost.BusyLevel(1).environment);
    const std::shared_ptr<BattleEntry> loaded = Load(image);
    const std::array<BattleEntry*, 2> entries = {&compiled, loaded.get()};
    std::array<size_t, 2> commandCounts{};
    for (BattleEntry* entry : entries) StartBattle(*entry);
    for (int step = 1; compiled.CheckIsWin() == BattleResultType::NOT_OVER; ++step) {
        for (size_t i = 0; i < entries.size(); ++i) {
            // Steps 1, 31, 61 and so on place a plant, each time one row further: step 31 gives 31
            // / 30 % 5 = 1, and step 151 is back at row 0.
            if (step % 30 == 1) Call(*entries[i], "CreatePlant", {101.0, fmt::format("6|{}", step / 30 % 5)});
            Call(*entries[i], "Update", {0.1f});
            commandCounts[i] += Call(*entries[i], "GetUpdateData").AsList()->size();
            Call(*entries[i], "ClearTask");
        }
    }
    EXPECT_EQ(commandCounts[0], commandCounts[1]);

    const List identity = {1.0, 1.0, 1.0, 1.0, "1.0"};
    VerifyList report;
    report.Deserialize(*Call(*loaded, "Serialize", identity).AsBytes());
    // The flag must differ between the two runs. It is checked and cleared in one go, so that the
    // rest can be compared byte for byte.
    EXPECT_TRUE(std::exchange(report.isILRun, false));
    EXPECT_FALSE(report.list.empty());
    EXPECT_EQ(report.Serialize(), *Call(compiled, "Serialize", identity).AsBytes());
}

TEST_F(Module, WhatItReturnsAndThrowsOutlivesIt) {
    std::shared_ptr<BattleEntry> entry = Load(image);
    StartBattle(*entry);
    Call(*entry, "CreatePlant", {101.0, "6|1"});
    Call(*entry, "Update", {0.1f});
    const Value commands = Call(*entry, "GetUpdateData");
    const Value records = Call(*entry, "GetJSONObject");
    const Value heroBytes = Call(*entry, "JsonToByte", {ToValue(JSON::Parse(R"({"7": {}})"))});
    std::exception_ptr failure;
    try {
        // The text argument makes the call throw. The exception is kept in order to be thrown
        // again once the library is gone.
        Call(*entry, "GetHoney", {"x"});
    } catch (const Error&) {
        failure = std::current_exception();
    }

    // The callback drops the last reference while SendAction is still running inside the library,
    // so unmapping has to wait until that call has returned.
    Call(*entry, "RegisterActon", {MakeList({"end", Callback([&] { entry.reset(); })})});
    EXPECT_TRUE(IsModuleMapped());
    Call(*entry, "SendAction", {"end", MakeTable()});
    EXPECT_FALSE(IsModuleMapped());

    EXPECT_EQ(commands.AsList()->at(0).AsTable()->Get("1"), Value(1));
    EXPECT_EQ(FromValue<JSONNode>(records.AsList()->at(0))["gridX"].AsInt(), 6);
    EXPECT_EQ(heroBytes.AsBytes()->size(), 56u);
    EXPECT_THROW(std::rethrow_exception(failure), Error);
}

TEST_F(Module, ObjectsCrossInsideListsAndTablesBothWays) {
    std::shared_ptr<BattleEntry> entry = Load(image);
    const TablePtr data = MakeTable({{"node", ToValue(JSON::Parse(R"({"hp": 3})"))}});
    // The table now contains itself, so passing it on must not follow its entries without end.
    data->Set("self", data);
    Value heard;
    const Callback hear = [&](const std::string&, const Value& passed) { heard = passed; };
    Call(*entry, "RegisterActon", {MakeList({"hit", hear})});
    Call(*entry, "SendAction", {"hit", data});
    entry.reset();

    ASSERT_TRUE(heard.IsTable());
    EXPECT_EQ(FromValue<JSONNode>(heard.AsTable()->Get("node"))["hp"].AsInt(), 3);
    EXPECT_EQ(data->Get("self"), Value(data));
    // Breaks the cycle, which would otherwise keep the table alive.
    data->Set("self", nullptr);
}

TEST_F(Module, EachImageRunsItsOwnCode) {
    const std::shared_ptr<BattleEntry> original = Load(image);
    // Both texts have the same length, so the offsets within the image stay valid. One log line of
    // each spelling shows that the second load did not reuse the code of the first.
    const std::shared_ptr<BattleEntry> patched = Load(ReplaceAll(image, "param not match", "PARAM NOT MATCH"));
    Call(*original, "RegisterActon", {MakeList()});
    Call(*patched, "RegisterActon", {MakeList()});
    EXPECT_EQ(host.LogLines("param not match").size(), 1u);
    EXPECT_EQ(host.LogLines("PARAM NOT MATCH").size(), 1u);
}

// The entry is a temporary too, so each library is released before the next one is loaded.
TEST_F(Module, CanBeLoadedAgainForEveryBattleOfALongDay) {
    // Each load takes thread-local storage from a small reserve of the process, and must give it back.
    for (int battle = 0; battle < 60; ++battle) ASSERT_EQ(Call(*Load(image), "Destroy"), Value());
}

TEST_F(Module, RefusesAnotherInterfaceAndWhatIsNoModule) {
    EXPECT_THROW(Load(ReplaceAll(image, "module, interface", "module, Interface")), FormatError);
    // The stamp alone is enough to be taken for a module, but there is no library behind it to
    // load.
    EXPECT_THROW(Load({BattleModuleStamp, sizeof BattleModuleStamp}), IoError);
    EXPECT_THROW(BattleModule(AsBytes(image), host).Instantiate("TDBattle.BattleMgr"), KeyError);
    // A refusal at any of the three stages must leave no mapping behind.
    EXPECT_FALSE(IsModuleMapped());
}

}  // namespace
}  // namespace zorva::battle::testing
