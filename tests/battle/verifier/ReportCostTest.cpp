#include <gtest/gtest.h>

#include <random>

#include "battle/core/report/Bytes.h"
#include "battle/core/report/VerifyList.h"
#include "battle/verifier/ReportCost.h"
#include "core/files/File.h"
#include "tests/support/Folders.h"
#include "tests/support/Memory.h"

namespace zorva::battle {
namespace {

/// A report whose attribute block, game version or operations fill `bytes`, with counts that say so.
ByteArray Filled(std::string_view part, int32_t bytes) {
    Bytes writer;
    writer.WriteLong(1), writer.WriteShort(1), writer.WriteShort(0), writer.WriteInt(5), writer.WriteBoolean(false);
    Bytes heroes;
    if (part == "heroes") {
        heroes.WriteShort(1), heroes.WriteInt(101), heroes.WriteShort(INT16_MAX);
        for (int16_t type = 0; heroes.position < bytes; ++type) heroes.WriteShort(type), heroes.WriteInt(100);
    }
    writer.PutBlock(heroes.Written());
    writer.WriteInt(1), writer.WriteInt(1);
    writer.PutString(part == "version" ? std::string(bytes, '\xff') : "1.0");
    writer.WriteInt(1), writer.WriteInt(900), writer.WriteLong(0);
    const int32_t operations = part == "operations" ? bytes / 33 : 0;
    writer.WriteInt(operations);
    for (int32_t i = 0; i < operations; ++i) {
        Bytes record;
        record.WriteShort(3), record.WriteInt(1), record.PutString("0");
        record.WriteShort(0), record.WriteShort(0), record.WriteInt(101), record.WriteShort(1), record.WriteInt(0),
            record.WriteInt(0);
        writer.PutBlock(record.Written());
    }
    return writer.Written();
}

/// Reading a body holds what an honest report of its length takes beside the replay, so that it goes on at once; others
/// wait for the rest. No body, whatever its bytes, costs less than its bytes and the replay.
TEST(ReportCost, AnHonestReportCostsNoMoreThanReadingHeldAndNoneCostsLessThanItsBytes) {
    const ByteArray recorded =
        File::ReadAllBytes(zorva::testing::SourcePath("tests/battle/recorded/reports/level-1.report"));
    for (const ByteArray& honest : {recorded, Filled("operations", 1 << 20), Filled("operations", 16 << 20)}) {
        EXPECT_LE(ReportCost::Of(honest), ReportCost::Replay + ReportCost::Reading(honest.size())) << honest.size();
    }
    EXPECT_GT(ReportCost::Of(Filled("version", 1 << 20)), ReportCost::Replay + ReportCost::Reading(1 << 20));

    std::vector<ByteArray> bodies = {{}, recorded};
    for (const std::string_view part : {"heroes", "version", "operations"}) {
        ByteArray filled = Filled(part, 1 << 20);
        bodies.emplace_back(filled.begin(), filled.begin() + filled.size() / 3);  // Its blocks reach into the zeros.
        bodies.push_back(std::move(filled));
    }
    for (size_t length = 0; length < recorded.size(); length += 7)
        bodies.emplace_back(recorded.begin(), recorded.begin() + length);
    std::mt19937 dice(1);
    for (int i = 0; i < 2000; ++i) {
        ByteArray body = recorded;
        const size_t at = dice() % (body.size() - 4);
        for (int j = 0; j < 4; ++j) body[at + j] = dice() % 3 == 0 ? 0x7f : static_cast<uint8_t>(dice());
        bodies.push_back(std::move(body));
    }
    for (const ByteArray& body : bodies) EXPECT_GE(ReportCost::Of(body), ReportCost::Replay + body.size());
}

/// What reading a report takes beside its bytes is within its cost, less what any replay takes. Each body is the worst
/// of its kind for its size.
TEST(ReportCost, ReadingAReportTakesNoMoreThanItsCost) {
    constexpr int32_t size = 4 << 20;
    Bytes pastItsEnd;  // An operation whose guid text runs past its record, over bytes that are no UTF-8.
    pastItsEnd.WriteShort(1), pastItsEnd.WriteInt(1), pastItsEnd.WriteInt(2 * size - 10);
    pastItsEnd.WriteString(std::string(size - 10, '\xff'));
    Bytes oneOperation;
    const ByteArray before = Filled("", 0);
    oneOperation.WriteString(AsText(ByteSpan(before).first(before.size() - 4)));
    oneOperation.WriteInt(1), oneOperation.PutBlock(pastItsEnd.Written());

    for (const ByteArray& body :
         {Filled("heroes", size), Filled("version", size), Filled("operations", size), oneOperation.Written()}) {
        const zorva::testing::PeakGrowth memory;
        try {
            VerifyList().Deserialize(body);
        } catch (const Error&) {
        }
        if (zorva::testing::PeakGrowth::IsPlainHeap) {
            EXPECT_LE(memory.Bytes(), ReportCost::Of(body) - ReportCost::Replay - body.size()) << body.size();
        }
    }
}

}  // namespace
}  // namespace zorva::battle
