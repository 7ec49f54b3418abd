/*
 * Turns the text of an animation event into a named event for one object: with "fire", the bus
 * gets "SiegeEventType_fire" and the object held in `trigerObj`.
 */
#include "siege/soldiers/SiegeAnimatorEventTriger.h"

#include "base/TypeBuilder.h"
#include "core/events/EventManager.h"

namespace zorva {

void SendSiegeEvent(std::string_view eventMsg, engine::GameObject* target) {
    EventManager::instance().SendEvent(fmt::format("SiegeEventType_{}", eventMsg), target);
}

void SiegeAnimatorEventTriger::Describe(TypeBuilder<SiegeAnimatorEventTriger>& type) {
    type.Base<Component>()
        .Field("trigerObj", &SiegeAnimatorEventTriger::trigerObj)
        .Method("OnAnimEvent", &SiegeAnimatorEventTriger::OnAnimEvent);
}

}  // namespace zorva
