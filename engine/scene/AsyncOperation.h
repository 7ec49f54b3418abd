#pragma once

#include <functional>
#include <vector>

#include "base/Object.h"

namespace zorva::engine {

/// Work that finishes in a later frame. Shared between whoever does it and whoever waits for it; a routine waits with
/// `co_await WaitFor(operation)`.
class AsyncOperation : public Object {
public:
    static void Describe(TypeBuilder<AsyncOperation>& type);

    bool IsDone() const { return isDone; }
    /// 0..1.
    float GetProgress() const { return isDone ? 1 : progress; }
    /// Calls back when the work is done: at once if it already is.
    void OnCompleted(std::function<void()> call);

    /// For whoever does the work.
    void SetProgress(float fraction) { progress = fraction; }
    void Complete();

private:
    std::vector<std::function<void()>> waiting;
    float progress = 0;
    bool isDone = false;
};

}  // namespace zorva::engine
