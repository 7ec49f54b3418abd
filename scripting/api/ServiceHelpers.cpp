/*
 * Adds static functions to LuaManager through which scripts control tweens, collect garbage, set
 * up the main thread object and add crash data.
 */
#include "app/runtime/MainThread.h"
#include "base/TypeBuilder.h"
#include "engine/anim/tween/Tween.h"
#include "platform/native/NativeServices.h"
#include "scripting/api/ScriptHelpers.h"
#include "scripting/host/LuaManager.h"
#include "scripting/host/RuntimeTypes.h"

namespace zorva {

using engine::Tween;

namespace {

// A null tween is accepted and ignored.
void StopTween(Tween* tween, bool isComplete) {
    if (tween) tween->Kill(isComplete);
}

/// The first completion lets go of `parm`, so a later one passes nil.
void SetTweenOnComplete(Tween& tween, const Callback& onComplete, Value parm) {
    // The value sits behind a shared pointer so that copies of this callback empty the same one.
    // It is taken out before the call, so a completion triggered from within already passes nil.
    tween.onComplete = [onComplete, kept = std::make_shared<Value>(std::move(parm))] {
        const Value once = std::exchange(*kept, Value());
        if (onComplete) onComplete(once);
    };
}

// Does nothing once the object exists, so scripts may call it repeatedly.
void InitMainThreadObject() {
    if (!MainThread::MainTreadGameObject()) MainThread::Initialize();
}

}  // namespace

// Both garbage collection names lead to the same function.
void DescribeServiceHelpers(TypeBuilder<LuaManager>& type) {
    type.StaticMethod("StopTween", &StopTween, {false})
        .StaticMethod("SetTweenEase", [](Tween& tween, engine::Ease ease) { tween.SetEase(ease); })
        .StaticMethod("SetTweenOnComplete", &SetTweenOnComplete, {nullptr})
        .StaticMethod("GCCollect", &CollectGarbage)
        .StaticMethod("GCCollectCompactionMode", &CollectGarbage)
        .StaticMethod("InitMainThreadObject", &InitMainThreadObject)
        .StaticMethod("AddCrashSceneData", &CrashReporter::AddSceneData);
}

}  // namespace zorva
