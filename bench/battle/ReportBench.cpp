#include "battle/core/report/VerifyList.h"
#include "bench/support/Ratio.h"
#include "tests/battle/support/Battlefield.h"

namespace zorva::battle::testing {
namespace {

/// The time to read and replay a battle in which a plant is touched five times in every frame.
double ReplaySeconds(int operationCount) {
    constexpr int perFrame = 5;
    FieldHost host;
    host.Level(1, fmt::format(R"("time": {}, "initPlantsOrZombies": "1_1_0_102_0_0_9_0_0_0_0")",
                              operationCount / perFrame / 15 + 1));
    VerifyList body;
    body.levelId = 1;
    for (int i = 0; i < operationCount; ++i) {
        body.list.push_back(VerifyList::AddOperate(ClientReportActionType::Touch));
        body.list.back()->currentFrame = i / perFrame;
    }
    const ByteArray report = body.Serialize();
    return bench::CpuSeconds([&] { benchmark::DoNotOptimize(Verify(host, report)); });
}

const bench::Ratio operations("battle: replay of 50,000 operations against 5,000", bench::AtMost(12),
                              [] { return ReplaySeconds(50000) / ReplaySeconds(5000); });

}  // namespace
}  // namespace zorva::battle::testing
