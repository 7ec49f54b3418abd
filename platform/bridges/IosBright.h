#pragma once

#include <optional>

#include "platform/bridges/NativeMessageReceiver.h"

namespace zorva {

/// The iOS counterpart of AndroidBright. Nothing in this build creates it, but scenes and scripts may.
class IosBright final : public NativeMessageReceiver {
public:
    static void Describe(TypeBuilder<IosBright>& type);

    IosBright() : NativeMessageReceiver("SDK_EVENT_TYPE") {}

    /// Calls the static method of that name that an iOS build adds to this type; logs when there is none.
    void CallSDKHandler(std::string_view funName, std::optional<std::string_view> data);
    std::string GetLanguageAndCountry() const;
    std::string_view GetAdId() const { return "unknow"; }

    static inline Handle<IosBright> instance;

private:
    void Awake() override { instance = this; }
};

/// The iOS counterpart of AndroidFrameWorkManager, which has nothing to do.
class IOSFrameWorkManager {};

}  // namespace zorva
