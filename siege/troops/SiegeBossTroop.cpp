/*
 * Holds targets back in groups under the scripts' keys, and releases a whole group when the attack
 * list has run empty. The base class's fight step drives this: it calls SeekTargets without a
 * target and Engage with one.
 */
#include "siege/troops/SiegeBossTroop.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "siege/Ground.h"
#include "siege/SiegeBattleData.h"

namespace zorva {

void SiegeBossTroop::AddAttackTarget(const Value& myUnitId, SiegeTroopBase* target) {
    const int key = getAttackIndex ? getAttackIndex(target).ToInt32() : 0;
    if (key == 0) return SiegeTroopBase::AddAttackTarget(myUnitId, target);
    Troops& group = _readyTargetMap[key];
    // Adding the same target twice leaves it in the group once.
    if (std::find(group.begin(), group.end(), target) == group.end()) group.push_back(target);
}

void SiegeBossTroop::SeekTargets() {
    if (_readyTargetMap.empty()) return SiegeTroopBase::SeekTargets();
    // The map is sorted, so the lowest key comes first, 1 before 3. Extracting removes the group,
    // and it is not released again.
    auto next = _readyTargetMap.extract(_readyTargetMap.begin());
    _curAttackListIndex = next.key();
    _attackTargets = std::move(next.mapped());
}

void SiegeBossTroop::Engage(SiegeTroopBase& target) {
    const engine::Vector3 here = GetMyPos();
    if (GapTo(target, ground::Distance(here, target.GetMyPos())) < SiegeBattleData::gridSizeY * maxAttackDistance) {
        OrderAttack();
    } else {
        // From x 2, a target at x 5 and z 30 sends it to x 2, z 30.
        MoveTo({here.x, here.y, target.GetMyPos().z});
    }
}

void SiegeBossTroop::OnDestroy() {
    SiegeTroopBase::OnDestroy();
    _readyTargetMap.clear();
}

void SiegeBossTroop::Describe(TypeBuilder<SiegeBossTroop>& type) {
    type.Base<SiegeTroopBase>()
        .Field("getAttackIndex", &SiegeBossTroop::getAttackIndex)
        .Property("curAttackListIndex", [](SiegeBossTroop& self) { return self._curAttackListIndex; });
}

}  // namespace zorva
