/*
 * Parks and restores each battle's trace as the thread's scopes change, and empties a context.
 */
#include "battle/core/BattleContext.h"

namespace zorva::battle {

// The live trace of the current battle is in `ms_log`; clearing only the parked copy would be
// undone when the scope closes.
void BattleContext::Reset() {
    (current == this ? FSPDebuger::ms_log : trace) = {};
    pools.Reset();
    scratch.clear();
    arena = Arena();
}

void BattleContext::ThrowNoBattle() {
    throw StateError("Battle code runs outside the scope of a battle");
}

void BattleScope::SwitchTo(BattleContext* next) {
    if (BattleContext::current) BattleContext::current->trace = FSPDebuger::ms_log;
    BattleContext::current = next;
    FSPDebuger::ms_log = next ? next->trace : TraceState();
}

}  // namespace zorva::battle
