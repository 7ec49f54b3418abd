#pragma once

#include "engine/scene/Behaviour.h"

namespace zorva {

/// What the Android and iOS bridges share: it turns the native side's "name_data" messages into bus events whose
/// arguments are the name and the data. A message without "_" is a name with empty data.
class NativeMessageReceiver : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<NativeMessageReceiver>& type);

    /// Sends "SDK_Event_Type", with this bridge as the target.
    void SDKEvent(std::string_view param);
    /// Sends the event that the name stands for, if there is one.
    void CustomEvent(std::string_view param);
    /// Sends "SDK_Event_Error_Type", with this bridge as the target.
    void SDKEventError(std::string_view param, std::string_view desText);

protected:
    /// `sdkEventLabel` starts the log line of each SDK event.
    explicit NativeMessageReceiver(const char* sdkEventLabel) : sdkEventLabel(sdkEventLabel) {}

private:
    const char* sdkEventLabel;
};

}  // namespace zorva
