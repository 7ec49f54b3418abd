#include "siege/troops/SiegeNormalTroop.h"

#include "base/TypeBuilder.h"
#include "siege/Ground.h"
#include "siege/SiegeBattleData.h"

namespace zorva {

void SiegeNormalTroop::Engage(SiegeTroopBase& target) {
    // A troop that can't back off measures along the field only, and gives up a target that has come too close.
    const bool isHeld = !isBackMove || !isCanMove;
    const engine::Vector3 there = target.GetMyPos();
    const float gap = GapTo(target, isHeld ? std::abs(GetMyPos().z - there.z) : ground::Distance(GetMyPos(), there));
    const bool isTooClose = gap < SiegeBattleData::gridSizeY * minAttackDistance;

    if (isTooClose && isHeld) {
        _attackTargets.erase(_attackTargets.begin());
        StopMove(true);
    } else if (isTooClose || gap < SiegeBattleData::gridSizeY * maxAttackDistance) {
        OrderAttack();
    } else {
        MoveTo(there);
    }
}

void SiegeNormalTroop::Describe(TypeBuilder<SiegeNormalTroop>& type) {
    type.Base<SiegeTroopBase>();
}

}  // namespace zorva
