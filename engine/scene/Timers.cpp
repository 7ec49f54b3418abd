/*
 * Runs callbacks when their deadlines are reached. A queue owns its timers and handles watch them
 * weakly, so a handle to a dropped timer reads as inactive. Cancelling only sets callsLeft to 0;
 * entries leave the list in DropEnded, after the last call of RunDue, so callbacks may add and
 * cancel timers meanwhile.
 */
#include "engine/scene/Timers.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/device/Console.h"

namespace zorva::engine {

struct Timer {
    Deadline next;
    float interval;
    /// Negative for no end; 0 once the timer has ended or been cancelled.
    int callsLeft;
    std::function<void()> call;
};

bool TimerHandle::IsActive() const {
    const auto live = timer.lock();
    return live && live->callsLeft != 0;
}

void TimerHandle::Cancel() {
    if (const auto live = timer.lock()) live->callsLeft = 0;
}

TimerHandle timers::After(float delay, std::function<void()> call, TimeBase base) {
    return Repeat(delay, 0, std::move(call), base, 1);
}

TimerHandle timers::Repeat(float delay, float interval, std::function<void()> call, TimeBase base, int times) {
    return Engine::Get<TimerQueues>().general.Add(Deadline(delay, base), interval, times, std::move(call));
}

void timers::CancelAll() {
    Engine::Get<TimerQueues>().general.CancelAll();
}

TimerHandle TimerQueue::Add(Deadline first, float interval, int times, std::function<void()> call) {
    TimerHandle handle;
    handle.timer = pending.emplace_back(std::make_shared<Timer>(first, interval, times, std::move(call)));
    return handle;
}

void TimerQueue::CancelAll() {
    for (const auto& timer : pending) timer->callsLeft = 0;
}

void TimerQueue::RunDue() {
    due.clear();
    for (size_t i = 0; i < pending.size(); ++i) {
        // Lateness is negated so that an ascending sort puts the longest overdue first; ties go by
        // position in the list.
        if (pending[i]->next.IsReached()) due.emplace_back(-pending[i]->next.Lateness(), i);
    }
    std::ranges::sort(due);
    for (const auto& [earliness, index] : due) {
        // The reference survives growth of the list, which moves only the pointers.
        Timer& timer = *pending[index];
        // An earlier callback in this pass may have cancelled it.
        if (timer.callsLeft == 0) continue;
        if (timer.callsLeft > 0) --timer.callsLeft;
        timer.next.Renew(timer.interval);
        RunGuarded("Timer", timer.call);
    }
    DropEnded();
}

void TimerQueue::DropEnded() {
    // The callbacks go first, because what they hold may start timers as it dies.
    for (size_t i = 0; i < pending.size(); ++i) {
        if (pending[i]->callsLeft == 0) pending[i]->call = nullptr;
    }
    // A timer cancelled while callbacks were being dropped may still have its own; it stays until
    // the next pass.
    std::erase_if(pending, [](const auto& timer) { return timer->callsLeft == 0 && !timer->call; });
}

}  // namespace zorva::engine
