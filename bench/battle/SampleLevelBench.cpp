/*
 * Plays a sample level with the automatic player, then times the replay of the report that this
 * leaves, and divides the battle's own length by that time. A ratio of 3,000 means that 60 s of
 * battle are verified in 0.02 s of processor time.
 */
#include "battle/core/TDBattleLog.h"
#include "bench/support/Ratio.h"
#include "tests/battle/support/AutoPlayer.h"

namespace zorva::battle::testing {

namespace {

/// Battle time over the processor time that its verification takes.
double TimesRealTime(int level) {
    SampleHost host;
    TDBattleLog::enble = false;
    const PlayedBattle played = AutoPlay(host, level, 1);
    const double battleSeconds = played.outcome.frames * static_cast<double>(TDBattleData::OneLogicFrameTs);
    return battleSeconds / bench::CpuSeconds([&] {
               // A replay that ended early would look fast, so its time counts only if the outcome
               // equals the played one.
               if (Verify(host, played.report) != played.outcome) throw StateError("The replay differs");
           });
}

const bench::Ratio firstLevel("battle: level 1 against real time", bench::AtLeast(3000),
                              [] { return TimesRealTime(1); });
const bench::Ratio heavyLevel("battle: the heavy level against real time", bench::AtLeast(100),
                              [] { return TimesRealTime(SampleHost::HeavyLevel); });

}  // namespace

}  // namespace zorva::battle::testing
