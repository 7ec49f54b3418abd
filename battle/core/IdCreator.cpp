/*
 * Picks the counter that gives the next guid by entity type; a type without a case of its own
 * draws from the range for others.
 */
#include "battle/core/IdCreator.h"

#include "battle/units/base/EntityTypes.h"

namespace zorva::battle {

int32_t IdCreator::CreateId(int32_t type) {
    switch (type) {
        case EntityType::Plant: return CreatPlantId();
        case EntityType::Zombie: return CreatZombieId();
        case EntityType::Honey: return CreateHoneyId();
        case EntityType::Bullet: return CreateBulletId();
        case EntityType::JellyBeans: return CreateJellyBeansId();
        default: return CreateOtherId();
    }
}

}  // namespace zorva::battle
