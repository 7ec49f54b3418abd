/*
 * Supplies the default view table, a new empty one per call.
 */
#include "battle/core/BattleHost.h"

#include "base/Value.h"

namespace zorva::battle {

TablePtr BattleHost::NewViewTable() {
    return MakeTable();
}

}  // namespace zorva::battle
