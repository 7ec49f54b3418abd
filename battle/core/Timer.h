#pragma once

#include <functional>
#include <vector>

#include "fixmath/Fix64.h"

namespace zorva::battle {

class TimerManager;

/// Fires after a stretch of logic time, in milliseconds. Owned by the battle's arena.
class Timer {
public:
    using CompleteCallback = std::function<void()>;
    using UpdateCallback = std::function<void(Fix64 elapsed)>;

    /// The timer is first updated in the manager's next step.
    static Timer* Register(TimerManager* manager, Fix64 duration, CompleteCallback onComplete,
                           UpdateCallback onUpdate = {}, bool isLooped = false);
    Timer(TimerManager& manager, Fix64 duration, CompleteCallback onComplete, UpdateCallback onUpdate, bool isLooped);

    void Update();
    void Cancel();
    void Pause();
    void Resume();
    /// The same for a timer that may be null.
    static void Cancel(Timer* timer);
    static void Pause(Timer* timer);
    static void Resume(Timer* timer);

    bool isPaused() const { return _pause; }
    bool isCancelled() const { return _cancel; }
    bool isDone() const { return isCompleted || _cancel; }

    Fix64 GetWorldTime() const;
    Fix64 GetFireTime() const { return _startTime + duration; }
    Fix64 GetTimeElapsed() const;
    Fix64 GetTimeRemaining() const { return duration - GetTimeElapsed(); }
    Fix64 GetRatioComplete() const { return GetTimeElapsed() / duration; }
    Fix64 GetRatioRemaining() const { return GetTimeRemaining() / duration; }
    Fix64 GetTimeDelta() const { return GetWorldTime() - _lastUpdateTime; }

    Fix64 duration;
    bool isLooped;
    bool isCompleted = false;

private:
    TimerManager& _manager;
    CompleteCallback _onComplete;
    UpdateCallback _onUpdate;
    Fix64 _startTime;
    Fix64 _lastUpdateTime;
    bool _cancel = false;
    bool _pause = false;
};

/// The clock of a battle's timers, advanced once per logic frame by the battle state.
class TimerManager {
public:
    void RegisterTimer(Timer* timer) { _timersToAdd.push_back(timer); }
    void Update(Fix64 deltaTime);
    void UpdateAllTimers();
    void CancelAllTimers();
    void PauseAllTimers();
    void ResumeAllTimers();

    Fix64 curTime{};

private:
    std::vector<Timer*> _timers;
    std::vector<Timer*> _timersToAdd;
};

}  // namespace zorva::battle
