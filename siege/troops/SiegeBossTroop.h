#pragma once

#include <map>

#include "siege/troops/SiegeTroopBase.h"

namespace zorva {

/// Takes its targets group by group, in the order of the keys that the scripts give them, and advances along z only.
class SiegeBossTroop final : public SiegeTroopBase {
public:
    static void Describe(TypeBuilder<SiegeBossTroop>& type);

    void CustomUpdate() override { UpdateFight(); }
    void AddAttackTarget(const Value& myUnitId, SiegeTroopBase* target) override;

    /// Gives a target's key. With 0 the target does not wait for a turn.
    Callback getAttackIndex;

private:
    void OnDestroy() override;
    void Engage(SiegeTroopBase& target) override;
    void SeekTargets() override;

    std::map<int, Troops> _readyTargetMap;
    int _curAttackListIndex = 0;
};

}  // namespace zorva
