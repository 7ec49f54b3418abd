/*
 * Finds a configured code by searching POS_TRANS in order: 103 gives 8, and 0 gives 1.
 */
#include "battle/skills/selectors/AttackPosType.h"

#include "base/Errors.h"

namespace zorva::battle {

int AttackPosType::PosTrans(int code) {
    for (const PosBit& entry : POS_TRANS) {
        if (entry.code == code) return entry.bit;
    }
    Throw<KeyError>("Unknown position type {}", code);
}

}  // namespace zorva::battle
