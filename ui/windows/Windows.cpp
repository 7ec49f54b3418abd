/*
 * Gives every window its common behaviour: a lookup of its objects by name, its place under a
 * layer, its shown and alive flags, and a close that can be put off. `InitWindow` fills the table
 * that `getChild` reads. `OpenWins` and `DelayRemove` share one timer handle, so opening a window
 * calls off a close that is still pending. Showing and being alive are separate states, and hiding
 * a window does not close it.
 */
#include "ui/windows/Windows.h"

#include "base/TypeBuilder.h"
#include "core/events/EventManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/windows/layers/UIManager.h"

namespace zorva::ui {

using namespace engine;

void Windows::Describe(TypeBuilder<Windows>& type) {
    type.Base<Behaviour>()
        .Field("winUpdateId", &Windows::winUpdateId)
        .Field("layerType", &Windows::layerType)
        .Field("winName", &Windows::winName)
        .Field("keepTime", &Windows::keepTime)
        .Field("openForzen", &Windows::openForzen)
        .Field("delayClose", &Windows::delayClose)
        .Field("winDepth", &Windows::winDepth);
    type.Field("hash", &Windows::hash).Transient();
    type.Field("winId", &Windows::winId).Transient();
    type.Field("activeTime", &Windows::activeTime).Transient();
    type.Field("removeTime", &Windows::removeTime).Transient();
    // `WinUpdateId` is a second name for the field `winUpdateId`. Both reach the same member, so a
    // value written through one is read through the other.
    type.Property("isShow", &Windows::isShow)
        .Property("isAlive", &Windows::isAlive)
        .Property(
            "WinUpdateId", [](const Windows& win) { return win.winUpdateId; },
            [](Windows& win, int id) { win.winUpdateId = id; })
        .Method("InitWindow", &Windows::InitWindow)
        .Method("getChild", &Windows::getChild)
        .Method("InitParent", &Windows::InitParent)
        .Method("SetAliveTrue", &Windows::SetAliveTrue)
        .Method("RealShowWin", &Windows::RealShowWin)
        .Method("RealHideWin", &Windows::RealHideWin)
        .Method("InitWins", &Windows::InitWins)
        .Method("OnInitParent", &Windows::OnInitParent)
        .Method("OpenWins", &Windows::OpenWins, {nullptr, nullptr})
        .Method("OpenWinsEffectComplete", &Windows::OpenWinsEffectComplete)
        .Method("GUpdateWins", &Windows::GUpdateWins, {nullptr})
        .Method("UpdateWins", &Windows::UpdateWins, {nullptr})
        .Method("ShowWin", &Windows::ShowWin, {nullptr})
        .Method("HideWin", &Windows::HideWin, {nullptr})
        .Method("AddEvent", &Windows::AddEvent)
        .Method("Recall", &Windows::Recall)
        .Method("RemoveEvent", &Windows::RemoveEvent)
        .Method("DelayRemove", &Windows::DelayRemove, {nullptr})
        .Method("DelayRemoveComplete", &Windows::DelayRemoveComplete, {nullptr})
        .Method("Remove", &Windows::Remove, {nullptr})
        .Method("Dispose", &Windows::Dispose)
        .Method("OnLocalize", &Windows::OnLocalize);
}

// The table is a snapshot, built anew at each call. Objects added or renamed later are not found
// under their new names until this runs again.
void Windows::InitWindow() {
    hash = MakeTable();
    for (const Transform* each : GetComponentsInChildren<Transform>(true))
        hash->Set(each->GetName(), each->GetGameObject());
}

GameObject* Windows::getChild(std::string_view name) const {
    return hash ? hash->Get(name).As<GameObject>() : nullptr;
}

// `OnInitParent` runs even when the window already has a parent, so an override must bear being
// called at each open.
void Windows::InitParent(eUILayer layer) {
    Transform& transform = *GetTransform();
    if (!transform.GetParent()) {
        const Vector3 position = transform.GetLocalPosition();
        transform.SetParent(UIManager::Instance().GetLayerGOUGUI(layer), false);
        transform.SetLocalPosition(position);  // A rectangle has moved with its anchors.
    }
    OnInitParent();
}

// The flag changes before the object does, so code that runs during the activation already sees
// the new `isShow`.
void Windows::RealShowWin() {
    _isShow = true;
    GetGameObject()->SetActive(true);
}

void Windows::RealHideWin() {
    _isShow = false;
    GetGameObject()->SetActive(false);
}

// Runs for a window that is already alive too, as when it is opened again during its closing
// delay.
void Windows::OpenWins(const Value& /*data*/, const Value& /*openParam*/) {
    _isAlive = true;
    _delayCloseHandler.Cancel();
    EventManager::instance().SendEvent("WindowsOpenWins", GetGameObject(), MakeList());
}

// At most one close is pending. With a `delayClose` of 0.5, calls at 0 s and 0.3 s lead to one
// completion at 0.8 s, with the second call's parameter.
void Windows::DelayRemove(const Value& closeParam) {
    _delayCloseHandler.Cancel();
    // The timer holds a handle, not a bare pointer, and tests it when it fires, since the window
    // may be gone by then.
    _delayCloseHandler = timers::After(delayClose, [window = Handle(this), closeParam] {
        if (window) window->DelayRemoveComplete(closeParam);
    });
}

}  // namespace zorva::ui
