/*
 * Keeps one lasting scene object as the way to the native framework class. `Init` creates it,
 * finds the class and hands over the activity, and the other calls are then forwarded. A package
 * size comes back separately, through `getPkgSizeBack`.
 */
#include "platform/bridges/AndroidFrameWorkManager.h"

#include "base/TypeBuilder.h"
#include "platform/native/NativeSide.h"

namespace zorva {

void AndroidFrameWorkManager::Describe(TypeBuilder<AndroidFrameWorkManager>& type) {
    type.Base<Behaviour>().Method("getPkgSizeBack", &AndroidFrameWorkManager::getPkgSizeBack).Hidden();
}

void AndroidFrameWorkManager::Init() {
    if (_instance) return;
    _instance = engine::GameObject::Create(ObjectName)->AddComponent<AndroidFrameWorkManager>();
    // The object must outlive scene changes, because the handle and the native side's messages,
    // which go to it by name, both depend on it.
    engine::DontDestroyOnLoad(_instance.get());
    _instance->currentActivity = NativeSide::Current().GetCurrentActivity();
    _instance->customframe = NativeSide::Current().FindClass(NativeClassName::Framework);
    CallIfPresent(_instance->customframe, "init", _instance->currentActivity);
}

void AndroidFrameWorkManager::Vibrate(int64_t milliseconds) {
    CallIfPresent(customframe, "Vibrate", milliseconds);
}

void AndroidFrameWorkManager::Vibrate(const std::vector<int64_t>& patternArr, int repeat) {
    CallIfPresent(customframe, "Vibrate", ToValue(patternArr), repeat);
}

int64_t AndroidFrameWorkManager::getSDAvailableSize() const {
    return CallIfPresent(customframe, "getSDAvailableSize").ToInt64();
}

std::string AndroidFrameWorkManager::getLanguage() const {
    return CallIfPresent(customframe, "getLanguage").ToString();
}

void AndroidFrameWorkManager::getPkgSize(GetPkgSizeDelegate receiver, std::string_view pack) {
    // The receiver is in place before the request is made, since the answer does not come as the
    // call's return value.
    pkgDelegate = std::move(receiver);
    CallIfPresent(customframe, "getPkgSize", pack);
}

void AndroidFrameWorkManager::getPkgSizeBack(const Value& value) {
    if (pkgDelegate) pkgDelegate(value.ToInt64());
}

}  // namespace zorva
