/*
 * Registers the siege's static fields under their script names by address, so the type registry
 * needs no copies.
 */
#include "siege/SiegeBattleData.h"

#include "base/TypeBuilder.h"

namespace zorva {

void SiegeBattleData::Describe(TypeBuilder<SiegeBattleData>& type) {
    type.StaticField("gridSizeX", &gridSizeX)
        .StaticField("gridSizeY", &gridSizeY)
        .StaticField("defendList", &defendList)
        .StaticField("attackList", &attackList)
        .StaticField("isBattling", &isBattling);
}

}  // namespace zorva
