/*
 * Checks that the two statistics numbers carry on from an existing file, that queued log lines
 * outlast a failed write, and how level numbers are padded.
 */
#include <gtest/gtest.h>

#include "battle/verifier/LogText.h"
#include "battle/verifier/ServerSettings.h"
#include "battle/verifier/Statistics.h"
#include "core/files/File.h"
#include "tests/support/Folders.h"

namespace zorva::battle {
namespace {

class StatisticsTest : public ::testing::Test {
protected:
    std::string Log() const {
        return File::ReadAllText(Directory::GetDirectories(folder.Path("BattleLog")).at(0) + "/battlelog.txt");
    }

    // Must stay declared before settings, whose basePath is initialised from it.
    zorva::testing::TempFolder folder;
    const ServerSettings settings{.basePath = folder.Path()};
};

TEST_F(StatisticsTest, CarriesOnOnlyFromTwoNumbers) {
    constexpr std::string_view file = "BattleStatistic/reportstatistic.txt";
    for (const auto& [before, after] : {std::pair("7,20", "7,20"), {"7", "0,0"}, {"x,20", "0,0"}, {"", "0,0"}}) {
        folder.Write(file, before);
        Statistics(settings).Write(1);
        EXPECT_EQ(folder.Read(file), after);
    }
    EXPECT_FALSE(folder.Has("BattleLog"));
}

TEST_F(StatisticsTest, ATickWritesTheOldestLinesAndAFailedOneLosesNone) {
    Statistics statistics(settings);
    for (const char* line : {"a", "b", "c"}) statistics.Queue(line);
    // A plain file where the log's folder belongs makes the first write fail, so a, b and c must
    // all still be queued afterwards.
    const std::string obstacle = folder.Write("BattleLog", "");
    statistics.Write(2);
    File::Delete(obstacle);

    statistics.Write(2);
    EXPECT_EQ(Log(), "ab");
    statistics.Write(2);
    EXPECT_EQ(Log(), "abc");
}

TEST(LogTextTest, ALevelsSignIsNotOneOfItsFiveDigits) {
    EXPECT_EQ(LevelText(-12), "-00012");
    // Ten digits exceed the padding and are kept whole; negating this value as an int32_t would
    // overflow.
    EXPECT_EQ(LevelText(INT32_MIN), "-2147483648");
}

}  // namespace
}  // namespace zorva::battle
