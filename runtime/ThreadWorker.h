#pragma once

#include "base/Callback.h"

namespace zorva {

/// Runs actions off the main thread, in batches whose actions run in parallel. Errors are swallowed, and a script's
/// function refuses to run there. Any thread may call it.
class ThreadWorker : public Object {
public:
    static void Describe(TypeBuilder<ThreadWorker>& type);

    static void Add(Callback act);
    /// Waits for the actions under way and drops the rest of their batch. Pending ones run after the next `Add`.
    static void Stop();
};

}  // namespace zorva
