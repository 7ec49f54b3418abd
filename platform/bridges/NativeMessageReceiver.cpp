/*
 * Splits each message from the native side into a name and its data, logs both and sends them on
 * as an event. SDK messages share one event type, while custom messages are looked up in a table
 * of routes.
 */
#include "platform/bridges/NativeMessageReceiver.h"

#include "base/TypeBuilder.h"
#include "core/events/EventManager.h"
#include "core/events/GameEventType.h"
#include "engine/device/Console.h"

namespace zorva {
namespace {

struct CustomRoute {
    std::string_view name;
    std::string_view eventType;
    // When true, the event is sent with the receiving bridge as its target, otherwise with none.
    bool targetsBridge;
};

constexpr CustomRoute CustomRoutes[] = {
    {"KeyboardEmoji", GameEventType::KEYBOARD_CLICK_EMOJI, true},
    {"KeyboardOpenClose", GameEventType::KEYBOARD_OPEN_CLOSE, true},
    {"WriteFileByFileStream", GameEventType::WRITE_FILE_FROM_STEAMINGASSEET, false},
    {"GetImagePath", GameEventType::UPLOAD_HEAD_PIC, false},
};

std::pair<std::string_view, std::string_view> SplitAndLog(std::string_view label, std::string_view message) {
    // Only the first "_" splits: "GetImagePath_a_b" gives "GetImagePath" and "a_b".
    const std::string_view name = message.substr(0, message.find('_'));
    // Without "_" the name is the whole message. The limit then keeps the start within the text,
    // where one past the end would make substr throw. Both views point into `message` and must not
    // outlive it.
    const std::string_view data = message.substr(std::min(name.size() + 1, message.size()));
    engine::Console::Log(fmt::format("{}:funName:{},data:{}", label, name, data));
    return {name, data};
}

}  // namespace

void NativeMessageReceiver::Describe(TypeBuilder<NativeMessageReceiver>& type) {
    type.Base<Behaviour>()
        .Method("SDKEvent", &NativeMessageReceiver::SDKEvent)
        .Method("CustomEvent", &NativeMessageReceiver::CustomEvent);
}

void NativeMessageReceiver::SDKEvent(std::string_view param) {
    const auto [name, data] = SplitAndLog(sdkEventLabel, param);
    EventManager::instance().SendEvent(GameEventType::SDK_EVENT_TYPE, this, MakeList({name, data}));
}

void NativeMessageReceiver::CustomEvent(std::string_view param) {
    if (param.empty()) return;
    const auto [name, data] = SplitAndLog("CustomEvent", param);
    // The names in the table differ, so at most one event is sent. An unlisted name is only
    // logged.
    for (const CustomRoute& route : CustomRoutes) {
        if (route.name != name) continue;
        EventManager::instance().SendEvent(route.eventType, route.targetsBridge ? this : nullptr,
                                           MakeList({name, data}));
    }
}

void NativeMessageReceiver::SDKEventError(std::string_view param, std::string_view desText) {
    engine::Console::Log(fmt::format("SDKEventError:param:{},desText:{}", param, desText));
    EventManager::instance().SendEvent(GameEventType::SDK_EVENT_ERROR_TYPE, this, MakeList({param, desText}));
}

}  // namespace zorva
