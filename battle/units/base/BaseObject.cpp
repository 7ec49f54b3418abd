/*
 * Puts a pooled object's guid back to -1 on reset.
 */
#include "battle/units/base/BaseObject.h"

#include "battle/core/Trace.h"

namespace zorva::battle {

void BaseObject::OnPoolReset() {
    Trace(TraceId::BaseObject_OnPoolReset);
    Guid = -1;
}

}  // namespace zorva::battle
