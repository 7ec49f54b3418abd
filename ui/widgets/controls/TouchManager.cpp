/*
 * Carries finger and gesture events from the engine to handlers that were registered here. `Init`
 * builds a lasting object with the gesture source and this component, and `Awake` publishes the
 * component as `Instance`. While enabled, it keeps one engine listener for fingers and one for
 * gestures, and both end in `Dispatch`. Finger handlers are kept by the integer value of their
 * event, with typed handlers and script functions in separate maps.
 */
#include "ui/widgets/controls/TouchManager.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "core/PredefineUtil.h"
#include "core/log/LogManager.h"
#include "engine/Engine.h"
#include "engine/scene/Layers.h"

namespace zorva::ui {
namespace {

using engine::Engine;
using engine::GestureEvents;

/// Takes copies of the lists, which the handlers may change. A gesture has no `type`.
void Dispatch(std::vector<Callback> handlers, std::vector<Callback> functions, const Value& argument,
              std::optional<int> type = {}) {
    for (const Callback& handler : handlers) {
        // An empty handler counts as one without a result, so the event goes on to the next.
        const Value result = handler ? handler(argument) : Value();
        // Returning here skips the script functions as well as the remaining handlers.
        if (!result.IsAbsent() && result != false) return;
    }
    for (const Callback& function : functions) {
        if (function && function(argument) == true) return;
        // An empty function is logged for finger events only, since the message names the type,
        // and not in release. The loop goes on either way.
        if (!function && type && !PredefineUtil::IS_RELEASE) {
            LogManager::instance().LogError(fmt::format("DoEvent evt is null:type:{}", *type));
        }
    }
}

}  // namespace

void TouchManager::Init() {
    engine::GameObject* root = engine::GameObject::Create("TouchRoot");
    engine::DontDestroyOnLoad(root);
    auto* source = root->AddComponent<engine::GestureSource>();
    root->AddComponent<TouchManager>()->ComPluginTouch = source;
}

void TouchManager::SwitchSource(bool enabled) {
    // Acts on the gesture source and leaves this component enabled, so its listeners stay
    // attached. Without an instance, as before `Init`, it does nothing.
    if (Instance && Instance->ComPluginTouch) Instance->ComPluginTouch->SetEnabled(enabled);
}

// Takes out one entry at a time: a handler that was added twice must be removed twice. An unknown
// one changes nothing, and the others keep their order.
void TouchManager::RemoveFirst(Handlers& handlers, const Callback& handler) {
    const auto found = std::ranges::find(handlers, handler);
    if (found != handlers.end()) handlers.erase(found);
}

void TouchManager::Awake() {
    Instance = this;
    ComQuery.layerMask = engine::layers::Mask(engine::layers::Default);
}

void TouchManager::OnEnable() {
    GestureEvents& events = Engine::Get<GestureEvents>();
    // The ids are kept because `OnDisable` needs them to remove the listeners. The registered
    // handlers are untouched by disabling and work again afterwards.
    fingerListener = events.finger.Add(std::bind_front(&TouchManager::OnFinger, this));
    gestureListener = events.gesture.Add([this](const engine::FingerList& fingers) {
        Dispatch(_listGestureEvent, _listGestureEventLua, ToValue(fingers));
    });
}

void TouchManager::OnDisable() {
    GestureEvents& events = Engine::Get<GestureEvents>();
    events.finger.Remove(fingerListener);
    events.gesture.Remove(gestureListener);
}

void TouchManager::OnFinger(eTouchEventType event, const engine::FingerPtr& finger) {
    if (finger->isOverGui) return;
    const int type = static_cast<int>(event);
    // Indexing creates an empty list for a type without handlers, so no lookup has to be checked
    // first.
    Dispatch(_dictEvent[type], _dictEventLua[type], finger, type);
}

void TouchManager::Describe(TypeBuilder<TouchManager>& type) {
    type.Base<Behaviour>()
        .StaticField("Instance", &Instance)
        .StaticMethod("Init", &Init)
        .StaticMethod("Enable", &Enable)
        .StaticMethod("Disable", &Disable)
        .Field("ComQuery", &TouchManager::ComQuery)
        .Field("ComPluginTouch", &TouchManager::ComPluginTouch)
        .Method("AddEvent", &TouchManager::AddEvent)
        .Method("RemoveEvent", &TouchManager::RemoveEvent)
        .Method("AddEventLua", &TouchManager::AddEventLua)
        .Method("RemoveEventLua", &TouchManager::RemoveEventLua)
        .Method("AddGestureEvent", &TouchManager::AddGestureEvent)
        .Method("RemoveGestureEvent", &TouchManager::RemoveGestureEvent)
        .Method("AddGestureEventLua", &TouchManager::AddGestureEventLua)
        .Method("RemoveGestureEventLua", &TouchManager::RemoveGestureEventLua);
}

}  // namespace zorva::ui
