/*
 * Gives the bus events that native code and scripts share one constant each, so that a sender and
 * its listeners agree on the text. EventManager keys its registrations by that text alone, so
 * nothing ties an event to these structs beyond its spelling. GameEventType also has a say in
 * diagnostics: EventManager::UnmatchedScriptEvents leaves its names out, while those of the other
 * two structs can be reported.
 */
#pragma once

#include "base/Object.h"

namespace zorva {

/// The names of the events that native code and the scripts share on the event bus.
struct GameEventType : Object {
    static void Describe(TypeBuilder<GameEventType>& type);

    // Being constexpr members, these arrays are implicitly inline, so many sources can include the
    // header without a separate definition. They convert to the std::string_view that AddHandler
    // and SendEvent take. Comparing two of them with == would compare addresses, not text.
    static constexpr char DYNAMIC_RES_DOWN_LOAD_COMPLETE[] = "DYNAMIC_RES_DOWN_LOAD_COMPLETE";
    static constexpr char DYNAMIC_RES_DOWN_LOAD_PROGRESS[] = "DYNAMIC_RES_DOWN_LOAD_PROGRESS";
    static constexpr char DYNAMIC_RES_DOWN_LOAD_ERROR[] = "DYNAMIC_RES_DOWN_LOAD_ERROR";
    static constexpr char GAME_UPDATE_ERROR[] = "GAME_UPDATE_ERROR";
    static constexpr char GAME_SERVER_TIME_UPDATE[] = "GAME_SERVER_TIME_UPDATE";
    static constexpr char APPLICATION_QUIT[] = "APPLICATION_QUIT";
    static constexpr char APPLICATION_RESTART[] = "APPLICATION_RESTART";
    static constexpr char ON_APPLICATION_PAUSE[] = "ON_APPLICATION_PAUSE";
    static constexpr char START_GAME_LUA_MAIN[] = "START_GAME_LUA_MAIN";
    static constexpr char LOGIN_COMPLETE[] = "LOGIN_COMPLETE";
    static constexpr char LOG_WRITE[] = "LOG_WRITE";
    static constexpr char INIT_GAME_START_PROGRESS[] = "INIT_GAME_START_PROGRESS";
    static constexpr char UPDATE_GAME_START_PROGRESS[] = "UPDATE_GAME_START_PROGRESS";
    static constexpr char DISABLE_GAME_START_PROGRESS[] = "DISABLE_GAME_START_PROGRESS";
    static constexpr char UPDATE_GAME_START_PROGRESS_TIPS[] = "UPDATE_GAME_START_PROGRESS_TIPS";
    static constexpr char START_GAME_START_PROGRESS_TIPS[] = "START_GAME_START_PROGRESS_TIPS";
    static constexpr char GAME_START_SET_PROGRESS_SHOW[] = "GAME_START_SET_PROGRESS_SHOW";
    static constexpr char GAME_START_SET_TIPS_SHOW[] = "GAME_START_SET_TIPS_SHOW";
    static constexpr char CHANGE_LANGUAGE[] = "CHANGE_LANGUAGE";
    static constexpr char KEYBOARD_STATUS_CHANGE[] = "KEYBOARD_STATUS_CHANGE";
    // The text differs in case from the constant's name, here and in the next one. A listener that
    // writes the name out needs "SDK_Event_Type"; "SDK_EVENT_TYPE" would be a different event.
    static constexpr char SDK_EVENT_TYPE[] = "SDK_Event_Type";
    static constexpr char SDK_EVENT_ERROR_TYPE[] = "SDK_Event_Error_Type";
    static constexpr char SCREENSHOT_COMPLETE[] = "SCREENSHOT_COMPLETE";
    static constexpr char WINDOW_LIFE_READY_OPEN[] = "WINDOW_LIFE_READY_OPEN";
    static constexpr char WINDOW_LOAD[] = "WINDOW_LOAD";
    // The spelling of the text is the event's identity. Changing it for the sender alone would
    // leave listeners registered under the old text uncalled, without an error.
    static constexpr char WINDOW_LOAD_COMPLEGE[] = "WINDOW_LOAD_COMPLEGE";
    static constexpr char WINDOW_LOAD_STOP[] = "WINDOW_LOAD_STOP";
    static constexpr char WINDOW_OPEN[] = "WINDOW_OPEN";
    static constexpr char WINDOW_LIEF_READY_CLOSE[] = "WINDOW_LIEF_READY_CLOSE";
    static constexpr char WINDOW_CLOSE[] = "WINDOW_CLOSE";
    static constexpr char WINDOW_SHOW[] = "WINDOW_SHOW";
    static constexpr char WINDOW_HIDE[] = "WINDOW_HIDE";
    static constexpr char KEYBOARD_CLICK_EMOJI[] = "KEYBOARD_CLICK_EMOJI";
    static constexpr char KEYBOARD_OPEN_CLOSE[] = "KEYBOARD_OPEN_CLOSE";
    static constexpr char WRITE_FILE_FROM_STEAMINGASSEET[] = "WRITE_FILE_FROM_STEAMINGASSEET";
    static constexpr char UPLOAD_INFO[] = "UPLOAD_INFO";
    static constexpr char UPLOAD_HEAD_PIC[] = "UPLOAD_HEAD_PIC";
    static constexpr char SCENE_CHANGE_DISPOSE[] = "SCENE_CHANGE_DISPOSE";
    static constexpr char PING_UPDATE_EVENT[] = "PING_UPDATE_EVENT";
};

/// Clicks in the world. Native code neither sends nor receives these.
struct InputEventType {
    // A script that listens for "NPC_ON_CLICK" in a run where nobody sends it can show up in
    // UnmatchedScriptEvents, as these names are not in GameEventType.
    static constexpr char GROUND_ON_CLICK[] = "GROUND_ON_CLICK";
    static constexpr char NPC_ON_CLICK[] = "NPC_ON_CLICK";
    static constexpr char TRANSMIT_ON_CLICK[] = "TRANSMIT_ON_CLICK";
    static constexpr char DEAFULT_ON_CLICK[] = "DEAFULT_ON_CLICK";
    static constexpr char NULL_ON_CLICK_SEND[] = "NULL_ON_CLICK_SEND";
};

/// The names of the events that the framework itself sends.
struct FrameWorkEventType {
    /// Sent just before "CHANGE_LANGUAGE".
    static constexpr char BEFORE_ON_LOCALIZE[] = "BEFORE_ON_LOCALIZE";
};

}  // namespace zorva
