#pragma once

#include "engine/scene/GameObject.h"

namespace zorva {

/// Sends "SiegeEventType_" + `eventMsg` to the bus's handlers for that object.
void SendSiegeEvent(std::string_view eventMsg, engine::GameObject* target);

/// Stands next to a model's animator, and passes the events of its clips on as siege events.
class SiegeAnimatorEventTriger final : public engine::Component {
public:
    static void Describe(TypeBuilder<SiegeAnimatorEventTriger>& type);

    void OnAnimEvent(std::string_view eventMsg) const { SendSiegeEvent(eventMsg, trigerObj.get()); }

    Handle<engine::GameObject> trigerObj;
};

}  // namespace zorva
