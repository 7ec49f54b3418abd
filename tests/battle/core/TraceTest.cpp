/*
 * Pins down the trace checksum, the logs that follow it and the table that names trace ids. Ids
 * and arguments are summed per battle; the mode tests then run a whole battle or hand-made frames
 * through the logs and compare sums, text and kept frames. The table test saves small files in a
 * temporary folder and reads back what is left.
 */
#include <gtest/gtest.h>

#include "battle/core/trace/CheckMode.h"
#include "battle/core/trace/PVPMode.h"
#include "tests/battle/support/Battlefield.h"
#include "tests/support/Folders.h"

namespace zorva::battle::testing {
namespace {

using zorva::testing::TempFolder;

TEST(Trace, IsAWrappingSumThatBelongsToItsBattle) {
    TestHost host;
    BattleContext first(host.environment);
    BattleContext second(host.environment);
    const BattleScope scope(first);
    // Not counted: before BeginTrack a battle has no sum, which reads as -1.
    Trace(TraceId{5});
    EXPECT_EQ(FSPDebuger::GetCheckSum(), -1);

    FSPDebuger::BeginTrack();
    Trace(TraceId{65535}, -1, Fix64(1), FixVector2(2, 3));
    {
        const BattleScope inner(second);
        FSPDebuger::BeginTrack();
        Trace(TraceId{1}, INT64_MAX);
        {
            const BattleScope again(first);
            // Goes to the first battle although the second is tracking too, so the second stays at
            // 1 + INT64_MAX, which wraps to INT64_MIN.
            Trace(TraceId{10});
        }
        EXPECT_EQ(FSPDebuger::GetCheckSum(), INT64_MIN);
        FSPDebuger::EndTrack();
        EXPECT_EQ(FSPDebuger::GetCheckSum(), -1);
    }
    // 65535 - 1 + 10 is 65544; the fixed-point 1, 2 and 3 add their raw values, six times ONE.
    EXPECT_EQ(FSPDebuger::GetCheckSum(), 65544 + 6 * Fix64::ONE);
}

TEST(TraceModes, EachFollowsAWholeBattleToTheSameChecksum) {
    const TempFolder folder;
    folder.Write("data/unused", "");
    folder.Write("TDBattle/LogTrackPdb.pdb", "119,0,Referee,40,Update, the clocks\r\n");
    FieldHost host;
    host.folder = folder.Path();
    TestBattle live(host.Level(1, R"("time": 2, "zombiesWavesTimeSpan": "1000")"), 1);
    const int64_t checksum = live.RunToEnd().checksum;

    for (const LogMode mode : {LogMode::PC, LogMode::PVP, LogMode::CHECK, LogMode::SERVER_CHECK}) {
        const std::unique_ptr<ILockStepLog> log = LogModeFactory::GetLog(mode, host);
        EXPECT_EQ(Verify(host, live.Report(), {}, FrameLimit, log.get()).checksum, checksum);
        EXPECT_EQ(log->GetCheckSum(), checksum);

        const auto* writer = dynamic_cast<TraceFileMode*>(log.get());
        if (!writer) continue;
        const std::string text = folder.Read(writer->OutputPath().substr(folder.Path().size() + 1));
        const bool isClient = mode == LogMode::CHECK;
        EXPECT_TRUE(Contains(writer->OutputPath(), isClient ? "/TDBattle/TrackLog_" : "/BattleLog/"));
        // The printed hash is the running sum, 124 + 122 + 119 = 365. Outside CHECK mode 119 is
        // null as well, although the pdb file names it.
        EXPECT_TRUE(text.starts_with(
            std::string("--------EnterTrackFrame:0, hash:0--------\nhashId 124 is null\nhashId 122 is null\n") +
            (isClient ? "[hash:365]Update, the clocks(argCnt:0)(at Referee:40)\n" : "hashId 119 is null\n")));
        EXPECT_TRUE(text.ends_with(fmt::format("EndTrack hash:{}\n", checksum)));
    }
    EXPECT_EQ(LogModeFactory::GetLog(LogMode{4}, host), nullptr);
}

TEST(TraceModes, TheRingKeepsTheLastFiftyFrames) {
    PVPMode log;
    log.BeginTrack();
    log.LogTrack(9, {});
    EXPECT_THROW(log.Frames().FrontItem(), IndexError);
    for (int64_t frame = 0; frame < 120; ++frame) {
        log.EnterTrackFrame(static_cast<int32_t>(frame));
        log.LogTrack(7, std::array{frame});
        log.SaveTrack();
    }
    EXPECT_EQ(log.Frames().Count(), 50u);
    // Of the frames 0 to 119 the last 50 are 70 to 119.
    EXPECT_EQ(log.Frames().FrontItem().m_frameIndex, 70);
    EXPECT_EQ(log.Frames().RearItem().m_args, std::vector<int64_t>{119});
}

TEST(TraceIdTable, KeepsKnownIdsAndFillsTheGaps) {
    const TempFolder folder;
    const std::string path = folder.Write("ids.pdb", "1,0,a,1,one\n2,0,a,2,two\n4,2,Battle/Unit,40,hit, with bonus\n");
    LogTrackPdbFile table(path);
    EXPECT_EQ(table.AddItem({4, 2, "Battle/Unit", 41, ""}), 4);
    // With 1, 2 and 4 in use, the lowest free id is 3; the next new item then gets 5.
    EXPECT_EQ(table.AddItem({4, 0, "b", 5, "again"}), 3);
    EXPECT_EQ(table.AddItem({0, 1, "b", 6, "new"}), 5);
    table.SavePdb();
    EXPECT_EQ(folder.Read("ids.pdb"), "4,2,Battle/Unit,41,hit, with bonus\n3,0,b,5,again\n5,1,b,6,new\n");
    EXPECT_THROW(LogTrackPdbFile(folder.Write("short.pdb", "1,0,a,1\n")), IndexError);

    InjectLogTrackPdbFile fresh(path);
    // Numbering starts afresh here: neither the ids in the file nor the requested 77 count.
    EXPECT_EQ(fresh.AddItem({77, 0, "c", 1, "x"}), 1);
    EXPECT_THROW(fresh.GetInfoItem(77), IndexError);
    fresh.SavePdb();
    EXPECT_EQ(folder.Read("ids.pdb"), "1,0,c,1,x\n");
}

}  // namespace
}  // namespace zorva::battle::testing
