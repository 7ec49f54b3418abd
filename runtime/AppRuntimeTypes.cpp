/*
 * Fills the type registry in one call: the core's types, then the engine's, then the runtime
 * classes and last the dictionaries. Each registration ties a C++ type to the name given as text,
 * which for some classes carries a prefix that the C++ name lacks.
 */
#include "runtime/AppRuntimeTypes.h"

#include "base/TypeBuilder.h"
#include "core/CoreTypes.h"
#include "engine/EngineTypes.h"
#include "runtime/AnimationEventDispath.h"
#include "runtime/Comparers.h"
#include "runtime/EngineDictionaries.h"
#include "runtime/ObjectUtil.h"
#include "runtime/ServerTimeManager.h"
#include "runtime/ThreadMonoBehavior.h"
#include "runtime/ThreadWorker.h"
#include "runtime/TimeUtil.h"
#include "runtime/TimedActivity.h"

namespace zorva {
namespace {

// These types are aliases of template instances, so each name is spelled out as text. The two
// nested dictionaries follow the ones that serve as their values.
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
    // Registered before HastableCompare and DelegateCompare, whose descriptions name it as their
    // base.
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
