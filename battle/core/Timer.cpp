/*
 * Runs callbacks by logic time. `TimerManager::Update` moves the clock, admits newly registered
 * timers, updates each one and then drops those that are done. Timers read the manager's clock, so
 * they advance only with its steps.
 */
#include "battle/core/Timer.h"

#include "battle/core/BattleContext.h"

namespace zorva::battle {

Timer* Timer::Register(TimerManager* manager, Fix64 duration, CompleteCallback onComplete, UpdateCallback onUpdate,
                       bool isLooped) {
    Timer* timer = New<Timer>(Require(manager), duration, std::move(onComplete), std::move(onUpdate), isLooped);
    manager->RegisterTimer(timer);
    return timer;
}

Timer::Timer(TimerManager& manager, Fix64 duration, CompleteCallback onComplete, UpdateCallback onUpdate, bool isLooped)
    : duration(duration),
      isLooped(isLooped),
      _manager(manager),
      _onComplete(std::move(onComplete)),
      _onUpdate(std::move(onUpdate)),
      _startTime(manager.curTime),
      _lastUpdateTime(manager.curTime) {}

void Timer::Update() {
    if (isDone()) return;
    // Moving the start along with the clock freezes the elapsed time. With a start of 0 and a last
    // update at 40, a paused step to 60 moves the start to 20, and 40 remains elapsed.
    if (_pause) _startTime += GetTimeDelta();
    _lastUpdateTime = GetWorldTime();
    if (_pause) return;

    if (_onUpdate) _onUpdate(GetTimeElapsed());
    if (GetWorldTime() < GetFireTime()) return;
    if (_onComplete) _onComplete();
    if (isLooped) {
        // The next round counts from now, not from the fire time: a duration of 100 that fires at
        // 132 is next due at 232.
        _startTime = GetWorldTime();
    } else {
        isCompleted = true;
    }
}

void Timer::Cancel() {
    if (!isDone()) _cancel = true;
}

void Timer::Pause() {
    if (!isDone()) _pause = true;
}

void Timer::Resume() {
    if (!isDone()) _pause = false;
}

void Timer::Cancel(Timer* timer) {
    if (timer) timer->Cancel();
}

void Timer::Pause(Timer* timer) {
    if (timer) timer->Pause();
}

void Timer::Resume(Timer* timer) {
    if (timer) timer->Resume();
}

Fix64 Timer::GetWorldTime() const {
    return _manager.curTime;
}

Fix64 Timer::GetTimeElapsed() const {
    // Capped at the duration, so a late step does not report more.
    return isCompleted || GetWorldTime() >= GetFireTime() ? duration : GetWorldTime() - _startTime;
}

void TimerManager::Update(Fix64 deltaTime) {
    curTime += deltaTime;
    UpdateAllTimers();
}

void TimerManager::UpdateAllTimers() {
    // Timers registered by a callback wait in the second list until the next step.
    _timers.insert(_timers.end(), _timersToAdd.begin(), _timersToAdd.end());
    _timersToAdd.clear();
    for (size_t i = 0; i < _timers.size(); ++i) _timers[i]->Update();  // A callback may cancel all timers.
    // Drops only the pointers. The arena still owns the timers.
    std::erase_if(_timers, [](const Timer* timer) { return timer->isDone(); });
}

void TimerManager::CancelAllTimers() {
    for (Timer* timer : _timers) timer->Cancel();
    _timers.clear();
    _timersToAdd.clear();
}

void TimerManager::PauseAllTimers() {
    for (Timer* timer : _timers) timer->Pause();
}

void TimerManager::ResumeAllTimers() {
    for (Timer* timer : _timers) timer->Resume();
}

}  // namespace zorva::battle
