#pragma once

#include "siege/troops/SiegeTroopBase.h"

namespace zorva {

/// Closes in on its first target, and orders the attack once that is within its band.
class SiegeNormalTroop final : public SiegeTroopBase {
public:
    static void Describe(TypeBuilder<SiegeNormalTroop>& type);

    void CustomUpdate() override { UpdateFight(); }

private:
    void Engage(SiegeTroopBase& target) override;
};

}  // namespace zorva
