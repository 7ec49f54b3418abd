/*
 * Keeps the last server stamp together with the client's unscaled time at which it came, and works
 * out the current time from the two on demand. Ticks come only after InitTime. A tick that finds
 * the stamp too old sends one request event, then holds back until UpdateTime answers. That flag
 * starts out set, so nothing is requested before the first UpdateTime.
 */
#include "runtime/ServerTimeManager.h"

#include "base/Numbers.h"
#include "base/TypeBuilder.h"
#include "core/events/EventManager.h"
#include "core/events/GameEventType.h"
#include "core/log/LogManager.h"
#include "engine/Engine.h"
#include "runtime/TimeUtil.h"

namespace zorva {

void ServerTimeManager::Describe(TypeBuilder<ServerTimeManager>& type) {
    type.Constructor<>()
        .StaticProperty("instance", [] { return &instance(); })
        .Field("updateTime", &ServerTimeManager::updateTime)
        .Property("curTime", &ServerTimeManager::curTime)
        .Method("InitTime", &ServerTimeManager::InitTime)
        .Method("UpdateTime", &ServerTimeManager::UpdateTime)
        .Named("time")
        .Method("AddTimeCountEvent", &ServerTimeManager::AddTimeCountEvent, {Value()})
        .Named("key", "action", "parm")
        .Method("RemoveTimeCountEvent", &ServerTimeManager::RemoveTimeCountEvent)
        .Named("key");
}

ServerTimeManager& ServerTimeManager::instance() {
    return engine::Engine::Get<ServerTimeManager>();
}

double ServerTimeManager::curTime() const {
    return _lastUpdateTime > 0 ? _lastUpdateTime + passUpdateTime() : 0;
}

// A stamp of 1000000 taken at client second 10 has an age of 2500 at second 12.5, so curTime gives
// 1002500.
int32_t ServerTimeManager::passUpdateTime() const {
    return SaturatingCast<int32_t>((TimeUtil::unscaledTime - _lastUpdateClientTime) * 1000);
}

void ServerTimeManager::InitTime() {
    _timeHandler.Cancel();
    _timeHandler =
        engine::timers::Repeat(1, 1, Callback(this, &ServerTimeManager::TimeCount), engine::TimeBase::Unscaled);
}

// Even an answer of 0 clears the flag, so a later tick can ask again while the old stamp stays in
// use.
void ServerTimeManager::UpdateTime(double time) {
    _isSending = false;
    if (time > 0) {
        _lastUpdateTime = time;
        _lastUpdateClientTime = TimeUtil::unscaledTime;
    }
}

void ServerTimeManager::AddTimeCountEvent(std::string key, Callback action, Value parm) {
    _timeCountAction.Set(std::move(key), {std::move(action), std::move(parm)});
}

void ServerTimeManager::RemoveTimeCountEventsIf(bool (*isToGo)(const Callback& action)) {
    for (const std::string& key : _timeCountAction.Keys()) {
        if (isToGo(_timeCountAction.At(key).action)) RemoveTimeCountEvent(key);
    }
}

void ServerTimeManager::TimeCount() {
    LogManager::instance().WriteLog(false);

    for (const std::string& key : _timeCountAction.Keys()) {
        // A callback run earlier in this tick may have removed the key.
        if (!_timeCountAction.Contains(key)) continue;
        const TimeCountEvent event = _timeCountAction.At(key);  // A copy: the call may change the table.
        event.action(event.parm);
    }

    // Both sides are widened because comparing with the unsigned limit directly would turn a
    // negative age into a huge one.
    if (_lastUpdateTime > 0 && !_isSending && int64_t{passUpdateTime()} > int64_t{updateTime}) {
        // Set before sending, so that a listener that calls UpdateTime at once has the last word
        // on the flag.
        _isSending = true;
        EventManager::instance().SendEvent(GameEventType::GAME_SERVER_TIME_UPDATE);
    }
}

}  // namespace zorva
