#pragma once

#include "base/Callback.h"
#include "engine/scene/Timers.h"

namespace zorva {

/// Estimates the game server's clock from its last stamp, and ticks once a second: it flushes the log, calls the keyed
/// callbacks, and sends "GAME_SERVER_TIME_UPDATE" when the stamp has grown old. Owned by the engine.
class ServerTimeManager : public Object {
public:
    static void Describe(TypeBuilder<ServerTimeManager>& type);

    static ServerTimeManager& instance();

    /// In milliseconds; 0 before the first stamp.
    double curTime() const;
    /// Starts the tick afresh.
    void InitTime();
    /// Answers the request for a stamp, and takes `time` (milliseconds) if it is positive.
    void UpdateTime(double time);

    /// `action` gets `parm` at every tick. A key that is present keeps its place.
    void AddTimeCountEvent(std::string key, Callback action, Value parm = {});
    void RemoveTimeCountEvent(std::string_view key) { _timeCountAction.Remove(key); }
    /// For the script host, whose functions must not outlive their VM.
    void RemoveTimeCountEventsIf(bool (*isToGo)(const Callback& action));

    /// The age in milliseconds beyond which a new stamp is asked for.
    uint32_t updateTime = 15000;

private:
    struct TimeCountEvent {
        Callback action;
        Value parm;
    };

    int32_t passUpdateTime() const;
    void TimeCount();

    OrderedMap<std::string, TimeCountEvent> _timeCountAction;
    double _lastUpdateClientTime = 0;
    double _lastUpdateTime = 0;
    bool _isSending = true;
    engine::TimerHandle _timeHandler;
};

}  // namespace zorva
