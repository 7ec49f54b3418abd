#pragma once

#include <string>

#include "base/Callback.h"
#include "engine/ui/events/EventData.h"

namespace zorva::ui {

/// The one hook that hears of every press and release of a button or a toggle, such as for a click sound. Scripts set
/// it through the UI manager.
struct PublicPress {
    static void SendPublicEvent(engine::GameObject* go, bool isPress, const std::string& type) {
        if (onPublicPressEvent) onPublicPressEvent(go, isPress, type);
    }

    static inline Callback onPublicPressEvent;
};

/// A control that tells the public hook about its presses, after its own handling of them.
template <class Control>
class PublicPressSender : public Control {
public:
    virtual void Send(engine::GameObject* go, bool isPress, const std::string& type) {
        if (isEnablePublicEvent) PublicPress::SendPublicEvent(go, isPress, type);
    }

    void OnPointerDown(engine::PointerEventData& event) override {
        Control::OnPointerDown(event);
        Send(this->GetGameObject(), true, publicEventType);
    }

    void OnPointerUp(engine::PointerEventData& event) override {
        Control::OnPointerUp(event);
        Send(this->GetGameObject(), false, publicEventType);
    }

    bool isEnablePublicEvent = true;
    std::string publicEventType;

protected:
    template <class T>
    static void DescribePublicPress(TypeBuilder<T>& type) {
        type.Field("isEnablePublicEvent", &T::isEnablePublicEvent)
            .Field("publicEventType", &T::publicEventType)
            .Method("Send", &T::Send);
    }
};

}  // namespace zorva::ui
