/*
 * Adds the platform layer's classes to the type registry, each under the name that stands beside
 * it, once the runtime layer below has added its own.
 */
#include "platform/PlatformTypes.h"

#include "base/TypeBuilder.h"
#include "platform/AudioBankManager.h"
#include "platform/PlatformManager.h"
#include "platform/bridges/AndroidBright.h"
#include "platform/bridges/AndroidFrameWorkManager.h"
#include "platform/bridges/IosBright.h"
#include "platform/native/NativeServices.h"
#include "platform/telemetry/BigDataManager.h"
#include "platform/telemetry/ByteStream.h"
#include "platform/telemetry/LogUpLoadManager.h"
#include "runtime/AppRuntimeTypes.h"

namespace zorva {

void RegisterPlatformTypes() {
    // The lower layer goes first, so its types are there before the first one here is added.
    RegisterAppRuntimeTypes();
    Register<NativeClass>("NativeClass");
    Register<PushService>("PushService");
    // This stands before AndroidBright and IosBright, whose `Describe` names it as their base.
    Register<NativeMessageReceiver>("NativeMessageReceiver");
    Register<AndroidBright>("AndroidBright");
    Register<AndroidFrameWorkManager>("AndroidFrameWorkManager");
    Register<IosBright>("IosBright");
    Register<PlatformManager>("PlatformManager");
    Register<AudioBankManager>("AudioBankManager");
    Register<BigDataManager>("BigDataManager");
    Register<ByteStream>("ByteStream");
    Register<MemoryStream>("MemoryStream");
    Register<LogUpLoadManager>("LogUpLoadManager");
}

}  // namespace zorva
