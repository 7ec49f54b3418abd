#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Time.h"

namespace zorva::engine {

struct Timer;

/// Refers to a timer, or to none. Dropping or overwriting a handle does not cancel its timer.
class TimerHandle {
public:
    TimerHandle() = default;

    /// Whether a call is still to come.
    bool IsActive() const;
    /// Safe at any time, also from the timer's own callback.
    void Cancel();

private:
    friend class TimerQueue;

    std::weak_ptr<Timer> timer;
};

/// Delayed and repeating calls that belong to no component. They run after the Update pass, the longest overdue first,
/// never inside the call that starts them and at most once a frame each. A callback that throws is logged and its
/// timer goes on.
namespace timers {

inline constexpr int Forever = -1;

TimerHandle After(float delay, std::function<void()> call, TimeBase base = TimeBase::Scaled);
TimerHandle Repeat(float delay, float interval, std::function<void()> call, TimeBase base = TimeBase::Scaled,
                   int times = Forever);
/// Leaves the components' own delayed calls, and delayed destruction, alone.
void CancelAll();

}  // namespace timers

/// A set of timers that are stepped and cancelled together.
class TimerQueue {
public:
    TimerHandle Add(Deadline first, float interval, int times, std::function<void()> call);
    void CancelAll();
    void RunDue();

private:
    void DropEnded();

    std::vector<std::shared_ptr<Timer>> pending;
    std::vector<std::pair<double, size_t>> due;
};

/// The engine service that holds both queues.
struct TimerQueues {
    TimerQueue general;
    /// Components' delayed calls and delayed destruction.
    TimerQueue scene;
};

}  // namespace zorva::engine
