#pragma once

#include <cstdint>

namespace zorva::battle {

/// Hands out guids, from a separate range for each kind of unit, so that guid order is plants, zombies, honey,
/// bullets, strawberries, others. Nothing stops a range from running into the next. Owned by the battle state.
class IdCreator {
public:
    /// The next guid for a unit of this `EntityType`.
    int32_t CreateId(int32_t type);
    int32_t CreatPlantId() { return ++id; }
    int32_t CreatZombieId() { return ++zombieId; }
    int32_t CreateHoneyId() { return ++honeyId; }
    int32_t CreateBulletId() { return ++bulletId; }
    int32_t CreateJellyBeansId() { return ++jellyBeansId; }
    int32_t CreateOtherId() { return ++otherId; }
    /// Starts every range over.
    void Dispose() { *this = IdCreator(); }

private:
    int32_t id = -1;
    int32_t zombieId = 2000;
    int32_t honeyId = 500000;
    int32_t bulletId = 700000;
    int32_t jellyBeansId = 1200000;
    int32_t otherId = 1500000;
};

}  // namespace zorva::battle
