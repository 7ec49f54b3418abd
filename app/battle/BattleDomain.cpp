/*
 * Names the method under way for as long as a call into the module lasts, so that log lines end
 * with its place.
 */
#include "app/battle/BattleDomain.h"

namespace zorva {

Value BattleDomain::Invoke(battle::BattleEntry& entry, std::string_view methodName, std::span<const Value> arguments) {
    struct Call {
        // Runs on a throw too, so a nested call gives the outer name back.
        ~Call() { running = outer; }
        std::string_view& running;
        std::string_view outer;
    };
    const Call call{runningMethod, std::exchange(runningMethod, methodName)};
    return entry.Invoke(methodName, arguments);
}

void BattleDomain::Log(battle::BattleLogLevel level, std::string_view text) {
    ClientBattleHost::Log(level, fmt::format("{}\nat {}.{}", text, battle::BattleEntry::TypeName, runningMethod));
}

}  // namespace zorva
