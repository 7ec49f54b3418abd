/*
 * Runs the debug helpers of the battle core and compares the text they leave behind. The numbered
 * Fix64 cases write to the log of a host made anew for each case. The entity logger gathers text
 * during a battle and writes it to a dump file, which the test reads and removes before the next
 * one is written.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "battle/core/debug/EntityLogger.h"
#include "battle/core/debug/Fix64Test.h"
#include "battle/units/base/BaseEntity.h"
#include "tests/battle/support/AutoPlayer.h"
#include "tests/support/Folders.h"

namespace zorva::battle::testing {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

TEST(Fix64SelfTest, EachCaseWritesItsLines) {
    const struct {
        int testCase;
        size_t lineCount;
        std::string_view lastLine;
    } cases[] = {
        {0, 0, ""},
        {1, 3 + 315, ", i:3.1399999"},
        {2, 1, "TestAdd fix fix v1:1000001"},
        {4, 1, "TestAdd double fix v1:1100000.99986"},
        {8, 1, "TestAdd fix float v1:1100001.02384"},
        {9, 8, "Subtraction fix fix v1:1"},
        {12, 3, ">> v1:2"},
        {13, 12, ">= fix fix:True"},
        {15, 1, "TestFunction:0.5"},
        {21, 16, "SqrMagnitude:9"},
        {22, 1, "TestRuntimeStackError!"},
        {23, 18, "FixVector3 SqrMagnitude:5"},
        {24, 0, ""},
    };
    for (const auto& [testCase, lineCount, lastLine] : cases) {
        TestHost host;
        BattleContext context(host.environment);
        const BattleScope scope(context);
        Fix64Test::SelectCase(testCase);
        const std::vector<std::string> lines = host.LogLines();
        // Stops before the last line is looked at; a case that logs nothing then compares two
        // empty texts.
        ASSERT_EQ(lines.size(), lineCount) << testCase;
        EXPECT_THAT(lines.empty() ? "" : lines.back(), HasSubstr(std::string(lastLine)));
    }
}

/// The one dump below the folder, which it removes.
std::string TakeDump(const zorva::testing::TempFolder& folder) {
    // Takes the first entry it meets, so exactly one dump may lie in the folder. That is why it is
    // removed below.
    const std::filesystem::path path = std::filesystem::directory_iterator(folder.Path("battleResult"))->path();
    EXPECT_THAT(path.string(), EndsWith("-AISeed_.txt"));
    const std::string text = folder.Read("battleResult/" + path.filename().string());
    std::filesystem::remove(path);
    return text;
}

TEST(EntityLoggerTest, WritesWhatWasGatheredOnceIntoAFolderThatItMakes) {
    const zorva::testing::TempFolder folder;
    SampleHost host;
    host.folder = folder.Path();
    TestBattle battle(host, 1, {{.id = 101}});
    // Two steps in all, which give the frame count of 2 in the header and the F:2 in the dump.
    battle.Start().Step().Place(101, 2, 3).Step();
    BaseEntity& plant = *battle.Units(EntityType::Plant).back();

    const auto scope = battle.Scope();
    EntityLogger::Init();
    EntityLogger::OnTDBattleDataUpdate(battle.Data());
    EntityLogger::RecordCustom("abc", false);
    EntityLogger::RecordCustom("abc", true);
    EntityLogger::RecordEntitySimple(plant);
    // Read after the simple record, so the difference below covers the deep record alone: it must
    // add its one trace value and nothing else.
    const int64_t checksum = FSPDebuger::GetCheckSum();
    EntityLogger::RecordEntityDeep(plant);
    EXPECT_EQ(FSPDebuger::GetCheckSum() - checksum, TraceValue(TraceId::EntityLogger_RecordEntityDeep));
    EntityLogger::WriteRecordData(battle.Data());

    const std::string header = "levelID: 1, total frameCount: 2, AISeed: \n";
    const std::string dump = TakeDump(folder);
    EXPECT_THAT(dump, HasSubstr(header + fmt::format("F:2\nabcabc\n\t{0}, {1}\n\t\t[HP]:300\n\t{0},{1}\n",
                                                     plant.ClassName(), plant.Guid)));
    for (const char* field : {"\t\tX:2\n", "\t\tm_tdHero:101\n", "\t\tm_deadSkill:\n", ":PlantInjuredState\n"}) {
        EXPECT_THAT(dump, HasSubstr(field));
    }
    // Nothing was recorded since the first write, so this dump must stop at the header: writing
    // empties what was gathered.
    EntityLogger::WriteRecordData(battle.Data());
    EXPECT_THAT(TakeDump(folder), EndsWith(header));
}

}  // namespace
}  // namespace zorva::battle::testing
