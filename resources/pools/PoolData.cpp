/*
 * Registers a pooled object's constructor, removal flag and pool hooks by name; RemoveFromMemory
 * is what sets the flag.
 */
#include "resources/pools/PoolData.h"

#include "base/TypeBuilder.h"

namespace zorva {

void PoolData::Describe(TypeBuilder<PoolData>& type) {
    type.Constructor<>()
        .Property("isRemove", &PoolData::isRemove)
        .Method("Init", &PoolData::Init)
        .Method("Destory", &PoolData::Destory)
        .Method("RemoveFromMemory", &PoolData::RemoveFromMemory);
}

}  // namespace zorva
