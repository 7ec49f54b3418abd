/*
 * Replays recorded battles and compares the text of their outcome with the recorded one. Each
 * report runs first in a fresh state, then after other battles, after a failed one and without the
 * log, which shows whether anything leaks from one battle into the next. The same reports then run
 * in the loaded library and on eight threads that share one host.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <thread>

#include "battle/core/TDBattleLog.h"
#include "battle/core/report/VerifyList.h"
#include "battle/loader/BattleModule.h"
#include "battle/units/base/BaseEntity.h"
#include "tests/battle/support/RecordedReports.h"
#include "tests/support/Folders.h"

namespace zorva::battle::testing {

// Also supplies the test names through PrintToStringParamName, so the text must be a valid and
// unique test name. The level number alone is both.
void PrintTo(const RecordedReport& report, std::ostream* out) {
    *out << report.level;
}

namespace {

/// Each test has a process of its own, so its first battle is the first of the process.
class RecordedReportTest : public ::testing::TestWithParam<RecordedReport> {
protected:
    std::string Verified() { return ToText(Verify(host, report.bytes)); }
    Value Heroes() { return HeroTable(host.CardsOf(report.level)); }

    SampleHost host;
    const RecordedReport& report = GetParam();
};

TEST_P(RecordedReportTest, KeepsItsOutcomeWhateverRanBeforeAndWithTheLogOff) {
    EXPECT_EQ(Verified(), report.outcome) << "as the first battle";
    EXPECT_EQ(ToText(Replay(host, report.bytes, Heroes())), report.outcome) << "in the client";

    const ByteArray other = AutoPlay(host, 62, 99).report;
    EXPECT_EQ(Verified(), report.outcome) << "after another battle";

    TestBattle broken(host, other, HeroTable(host.CardsOf(62)));
    broken.Start().Step(100);
    // A plant without attributes makes a later frame throw halfway through, with the battle's
    // objects still in use.
    broken.Units(EntityType::Plant).back()->Attribute = nullptr;
    EXPECT_THROW(broken.RunToEnd(), Error);
    EXPECT_EQ(Verified(), report.outcome) << "after a battle that failed in mid-frame";

    // The switch is static and therefore outlives this battle, so it is set back below.
    TDBattleLog::enble = false;
    EXPECT_EQ(Verified(), report.outcome) << "with the log off";
    TDBattleLog::enble = true;
}

TEST_P(RecordedReportTest, KeepsItsChecksumInTheLoadedModule) {
    std::ifstream file(zorva::testing::BuildPath("bin/TDBattle.so"), std::ios::binary);
    const auto battle =
        BattleModule(ByteArray(std::istreambuf_iterator<char>(file), {}), host).Instantiate(BattleEntry::TypeName);
    battle->Invoke("RunReport", List{MakeBytes(report.bytes), Heroes(), 1.0, 1.0, "1.0", false, -1.0});
    battle->Invoke("Start");
    // CheckIsWin gives -1 while the battle is undecided. FrameLimit ends the loop if it never is.
    for (int step = 0; step < FrameLimit && battle->Invoke("CheckIsWin") == Value(-1); ++step) {
        battle->Invoke("Update", List{0.5f});
    }

    VerifyList replayed;
    replayed.Deserialize(*battle->Invoke("Serialize", List{1.0, 1.0, 1.0, 1.0, "1.0"}).AsBytes());
    // The leading space and the closing comma stop a number from matching part of a longer one: 90
    // frames must not be found in "190 frames".
    EXPECT_THAT(report.outcome,
                ::testing::HasSubstr(fmt::format(" {} frames, checksum {},", replayed.maxFrame, replayed.checksum)));
}

INSTANTIATE_TEST_SUITE_P(, RecordedReportTest, ::testing::ValuesIn(RecordedReport::LoadAll()),
                         ::testing::PrintToStringParamName());

TEST(RecordedReports, KeepTheirOutcomesOnEightThreadsAtOnce) {
    SampleHost host;
    const std::vector<RecordedReport> reports = RecordedReport::LoadAll();
    // Declared last, so the threads are joined before the reports and the host they refer to are
    // destroyed.
    std::vector<std::jthread> workers;
    for (size_t worker = 0; worker < 8; ++worker) {
        workers.emplace_back([&, worker] {
            for (size_t i = 0; i < reports.size(); ++i) {
                // Each worker starts one report further on and wraps around, so different battles
                // run side by side. With five reports, worker 3 takes 3, 4, 0, 1, 2.
                const RecordedReport& report = reports[(worker + i) % reports.size()];
                EXPECT_EQ(ToText(Verify(host, report.bytes)), report.outcome) << "level " << report.level;
            }
        });
    }
}

}  // namespace

}  // namespace zorva::battle::testing
