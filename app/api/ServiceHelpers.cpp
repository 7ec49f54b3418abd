/*
 * Gives scripts flat functions for tweens, particle speed, ray casts, garbage collection, the
 * main-thread object and crash data. Most pass straight through to the service behind them. Only
 * the tween completion keeps something after the call: the callback and its argument, held by the
 * tween.
 */
#include "app/api/ScriptHelpers.h"
#include "base/TypeBuilder.h"
#include "engine/anim/particles/ParticleSystem.h"
#include "engine/anim/tween/Tween.h"
#include "engine/physics/Physics.h"
#include "platform/native/NativeServices.h"
#include "runtime/MainThread.h"
#include "scripting/host/LuaManager.h"
#include "scripting/host/RuntimeTypes.h"

namespace zorva {

using engine::Tween;

namespace {

void StopTween(Tween* tween, bool isComplete) {
    if (tween) tween->Kill(isComplete);
}

/// The first completion lets go of `parm`, so a later one passes nil.
void SetTweenOnComplete(Tween& tween, const Callback& onComplete, Value parm) {
    // The argument sits behind a shared pointer, so copies of this handler share one slot and a
    // completion through one of them empties it for the others.
    tween.onComplete = [onComplete, kept = std::make_shared<Value>(std::move(parm))] {
        // Emptied before the call, so a completion set off from within the callback already passes
        // nil. With `parm` 7, the first call gets 7 and the next nil.
        const Value once = std::exchange(*kept, Value());
        if (onComplete) onComplete(once);
    };
}

void SetParticeSystemSpeed(engine::ParticleSystem& p, float speed) {
    p.main.simulationSpeed = speed;
}

engine::RaycastHit GetRaycaseHitInfo(engine::Vector3 origin, engine::Vector3 direction) {
    // A miss gives a default hit, not nil, so a script has to look at the hit's contents to tell.
    return engine::Physics::Raycast({origin, direction}).value_or(engine::RaycastHit());
}

void InitMainThreadObject() {
    // Makes repeated calls harmless: once the object exists, nothing is initialized again.
    if (!MainThread::MainTreadGameObject()) MainThread::Initialize();
}

}  // namespace

void DescribeServiceHelpers(TypeBuilder<LuaManager>& type) {
    // The two names for garbage collection lead to the same function, so the compaction name adds
    // nothing of its own.
    type.StaticMethod("StopTween", &StopTween, {false})
        .Named("tween", "isComplete")
        .StaticMethod("SetTweenEase", [](Tween& tween, engine::Ease ease) { tween.SetEase(ease); })
        .Named("tween", "ease")
        .StaticMethod("SetTweenOnComplete", &SetTweenOnComplete, {nullptr})
        .Named("tween", "onComplete", "parm")
        .StaticMethod("SetParticeSystemSpeed", &SetParticeSystemSpeed)
        .Named("p", "speed")
        .StaticMethod("GetRaycaseHitInfo", &GetRaycaseHitInfo)
        .Named("origin", "direction")
        .StaticMethod("GCCollect", &CollectGarbage)
        .StaticMethod("GCCollectCompactionMode", &CollectGarbage)
        .StaticMethod("InitMainThreadObject", &InitMainThreadObject)
        .StaticMethod("AddCrashSceneData", &CrashReporter::AddSceneData)
        .Named("key", "value");
}

}  // namespace zorva
