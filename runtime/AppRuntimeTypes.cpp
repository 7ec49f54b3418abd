#include "app/runtime/AppRuntimeTypes.h"

#include "app/core/CoreTypes.h"
#include "app/runtime/AnimationEventDispath.h"
#include "app/runtime/Comparers.h"
#include "app/runtime/EngineDictionaries.h"
#include "app/runtime/ObjectUtil.h"
#include "app/runtime/ServerTimeManager.h"
#include "app/runtime/ThreadMonoBehavior.h"
#include "app/runtime/ThreadWorker.h"
#include "app/runtime/TimeUtil.h"
#include "app/runtime/TimedActivity.h"
#include "base/TypeBuilder.h"
#include "engine/EngineTypes.h"

namespace zorva {
namespace {

void RegisterEngineDictionaries() {
    Register<DictionaryKComponentVInt>("DictionaryKComponentVInt");
    Register<DictionaryKStringVColor>("DictionaryKStringVColor");
    Register<DictionaryKStringVLight>("DictionaryKStringVLight");
    Register<DictionaryKStringVTexture2D>("DictionaryKStringVTexture2D");
    Register<DictionaryKTransVTrans>("DictionaryKTransVTrans");
    Register<DictionaryKStringVDictionaryKStringVLight>("DictionaryKStringVDictionaryKStringVLight");
    Register<DictionaryKStringVDictionaryKStringVTexture2D>("DictionaryKStringVDictionaryKStringVTexture2D");
}

}  // namespace

void RegisterAppRuntimeTypes() {
    RegisterCoreTypes();
    engine::RegisterEngineTypes();
    Register<ThreadMonoBehavior>("ThreadMonoBehavior");
    Register<ThreadWorker>("ThreadWorker");
    Register<ServerTimeManager>("GameFrameWork.ServerTimeManager");
    Register<TimeUtil>("GameFrameWork.TimeUtil");
    Register<IComparer>("IComparer");
    Register<HastableCompare>("GameFrameWork.HastableCompare");
    Register<DelegateCompare>("GameFrameWork.DelegateCompare");
    Register<EngineObjectUtil>("GameFrameWork.EngineObjectUtil");
    Register<AnimationEventDispath>("AnimationEventDispath");
    Register<Delay>("Delay");
    Register<DestroyGO>("DestroyGO");
    RegisterEngineDictionaries();
}

}  // namespace zorva
