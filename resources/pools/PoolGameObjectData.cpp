/*
 * Registers the pooled component's hooks by name on top of Behaviour's, with one default Value for
 * Init.
 */
#include "resources/pools/PoolGameObjectData.h"

#include "base/TypeBuilder.h"

namespace zorva {

void PoolGameObjectData::Describe(TypeBuilder<PoolGameObjectData>& type) {
    type.Base<Behaviour>()
        .Method("DataName", &PoolGameObjectData::DataName)
        .Method("Init", &PoolGameObjectData::Init, {Value()})
        .Method("Destory", &PoolGameObjectData::Destory);
}

}  // namespace zorva
