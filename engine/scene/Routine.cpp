/*
 * Runs coroutines across frames. RoutineRunner resumes the innermost frame of each due routine;
 * that frame runs until a Wait records, through Suspend, where and until when it rests. A nested
 * routine that ends after waiting hands control to its caller, and the end of the outermost leads
 * to Finish.
 */
#include "engine/scene/Routine.h"

#include "base/TypeBuilder.h"
#include "engine/device/Console.h"

namespace zorva::engine {

Routine::~Routine() {
    if (frame) frame.destroy();
}

// The inner routine is called rather than transferred to, so that a loop over routines that end without waiting does
// not depend on tail calls to keep the stack flat.
bool Routine::await_suspend(Frame caller) const {
    // Passed down at each nesting level, so that a Wait at any depth reaches the RunningRoutine.
    frame.promise().run = caller.promise().run;
    frame.resume();
    if (frame.done()) return false;
    // Set only once the inner routine has waited. If it ends at once, it finds no caller, returns
    // here, and false lets the caller go on.
    frame.promise().caller = caller;
    return true;
}

void Routine::await_resume() const {
    if (frame && frame.promise().error) std::rethrow_exception(frame.promise().error);
}

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame ended) const noexcept {
    if (const Frame caller = ended.promise().caller) return caller;
    return std::noop_coroutine();
}

void Wait::await_suspend(Routine::Frame waiting) const {
    waiting.promise().run->Suspend(waiting, *this);
}

Routine WaitFor(std::shared_ptr<AsyncOperation> operation) {
    while (operation && !operation->IsDone()) co_await Wait::NextFrame();
}

Routine WaitForYielded(Value yielded) {
    if (auto operation = SharedFrom(yielded.TryAs<AsyncOperation>())) {
        co_await WaitFor(std::move(operation));
    } else {
        const Wait wait = yielded.TryAs<Boxed<Wait>>() ? FromValue<Wait>(yielded) : Wait::NextFrame();
        co_await wait;
    }
}

void Wait::Describe(TypeBuilder<Wait>& type) {
    type.StaticMethod("NextFrame", &NextFrame)
        .StaticMethod("Seconds", &Seconds)
        .Named("seconds")
        .StaticMethod("RealSeconds", &RealSeconds)
        .Named("seconds")
        .StaticMethod("FixedUpdate", &FixedUpdate)
        .StaticMethod("EndOfFrame", &EndOfFrame);
}

void RunningRoutine::Describe(TypeBuilder<RunningRoutine>& type) {
    type.Base<AsyncOperation>().Method("Stop", &RunningRoutine::Stop);
}

RunningRoutine::RunningRoutine(Routine routine) : outermost(std::move(routine)), innermost(outermost.frame) {
    // Only the outermost frame gets its run here. `innermost` is initialized from `outermost`, so
    // it must stay declared after it.
    innermost.promise().run = this;
}

void RunningRoutine::Stop() {
    // A routine that is executing can't have its frame destroyed under it, so Resume finishes it
    // after control returns.
    if (!std::exchange(isStopped, true) && !isExecuting) Finish();
}

void RunningRoutine::Suspend(Routine::Frame waiting, Wait wait) {
    innermost = waiting;
    waitsFor = wait.kind;
    deadline = Deadline(wait.seconds, wait.kind == Wait::Kind::RealSeconds ? TimeBase::Unscaled : TimeBase::Scaled);
    suspendedInFrame = Time::GetFrameCount();
}

bool RunningRoutine::IsDue(Wait::Kind step) const {
    if (isStopped) return false;
    if (waitsFor == Wait::Kind::FixedUpdate || waitsFor == Wait::Kind::EndOfFrame) return waitsFor == step;
    // A wait recorded in frame 10 is not due before the frame count changes, even if its deadline
    // is reached.
    return step == Wait::Kind::Frames && Time::GetFrameCount() != suspendedInFrame && deadline.IsReached();
}

void RunningRoutine::Resume() {
    isExecuting = true;
    innermost.resume();
    isExecuting = false;
    if (isStopped || outermost.frame.done()) Finish();
}

void RunningRoutine::Finish() {
    isStopped = true;
    {
        // Destroying the outermost frame also destroys the routines it is awaiting. The block ends
        // before Complete, so their locals are gone by then.
        const Routine ended = std::move(outermost);
        RunGuarded("Routine", [&] { ended.await_resume(); });
    }
    Complete();
}

void RoutineRunner::Start(const std::shared_ptr<RunningRoutine>& routine) {
    running.push_back(routine);
    routine->Resume();
}

void RoutineRunner::ResumeDue(Wait::Kind step) {
    // Resumed routines may start others, which are appended and left out of this step. Erasing
    // waits until after the loop to keep the indices valid.
    for (size_t i = 0, end = running.size(); i < end; ++i) {
        RunningRoutine& routine = *running[i];
        if (routine.IsDue(step)) routine.Resume();
    }
    std::erase_if(running, [](const auto& routine) { return routine->IsDone(); });
}

}  // namespace zorva::engine
