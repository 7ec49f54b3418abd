#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Time.h"

namespace zorva {
class Value;
}

namespace zorva::engine {

class RunningRoutine;
class Wait;

/// The result type of a coroutine that waits across frames. It does nothing until a component starts it or another
/// routine awaits it:
///
///     Routine Door::Close(float delay) {     // Parameters by value: the caller's are gone after the first wait.
///         co_await Wait::Seconds(delay);
///         while (Swing()) co_await Wait::NextFrame();
///         co_await Lock();                   // Another routine, which starts at once.
///     }
///     StartRoutine(Close(2));
///
/// An error passes to the awaiting routine, and from the outermost to the log. A stopped routine's locals are
/// destroyed. Don't write a routine as a lambda with captures: they die with the lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame ended) const noexcept;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        RunningRoutine* run = nullptr;
        Frame caller;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return !frame; }
    bool await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class RunningRoutine;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a routine can `co_await`. Routines go on after the Update pass and the timers unless the wait says otherwise.
class Wait {
public:
    enum class Kind { Frames, Seconds, RealSeconds, FixedUpdate, EndOfFrame };

    static void Describe(TypeBuilder<Wait>& type);

    constexpr Wait() = default;
    static constexpr Wait NextFrame() { return {}; }
    /// At least until the next frame.
    static constexpr Wait Seconds(float seconds) { return {Kind::Seconds, seconds}; }
    static constexpr Wait RealSeconds(float seconds) { return {Kind::RealSeconds, seconds}; }
    /// Until after the next FixedUpdate pass.
    static constexpr Wait FixedUpdate() { return {Kind::FixedUpdate, 0}; }
    /// Until the frame has been drawn.
    static constexpr Wait EndOfFrame() { return {Kind::EndOfFrame, 0}; }

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame waiting) const;
    void await_resume() const {}

private:
    friend class RunningRoutine;

    constexpr Wait(Kind kind, float seconds) : kind(kind), seconds(seconds) {}

    Kind kind = Kind::Frames;
    float seconds = 0;
};

/// Waits until the operation, which may be a started routine, is done. Null is done.
Routine WaitFor(std::shared_ptr<AsyncOperation> operation);
/// Waits for what a script yielded: a Wait, an operation, or for anything else the next frame.
Routine WaitForYielded(Value yielded);

/// A routine that a component has started; done once it has ended or been stopped.
class RunningRoutine final : public AsyncOperation {
public:
    static void Describe(TypeBuilder<RunningRoutine>& type);

    explicit RunningRoutine(Routine routine);

    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    friend class Routine;
    friend class RoutineRunner;
    friend class Wait;

    void Suspend(Routine::Frame waiting, Wait wait);
    bool IsDue(Wait::Kind step) const;
    void Resume();
    void Finish();

    Routine outermost;
    Routine::Frame innermost;
    Wait::Kind waitsFor = Wait::Kind::Frames;
    Deadline deadline;
    int suspendedInFrame = 0;
    bool isExecuting = false;
    bool isStopped = false;
};

/// The engine service that resumes routines, in the order they were started.
class RoutineRunner {
public:
    /// Runs the routine up to its first wait and keeps it until it is done.
    void Start(const std::shared_ptr<RunningRoutine>& routine);
    /// `step` is FixedUpdate, EndOfFrame, or Frames for all other waits.
    void ResumeDue(Wait::Kind step);

private:
    std::vector<std::shared_ptr<RunningRoutine>> running;
};

}  // namespace zorva::engine
