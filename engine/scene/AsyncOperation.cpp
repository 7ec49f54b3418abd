/*
 * Holds callbacks until the work is reported done, then runs each once, in the order they were
 * added.
 */
#include "engine/scene/AsyncOperation.h"

#include <utility>

#include "base/TypeBuilder.h"
#include "engine/device/Console.h"

namespace zorva::engine {

void AsyncOperation::Describe(TypeBuilder<AsyncOperation>& type) {
    type.Property("isDone", &AsyncOperation::IsDone)
        .Property("progress", &AsyncOperation::GetProgress)
        .Method("OnCompleted", [](AsyncOperation& self, Callback call) { self.OnCompleted(std::move(call)); });
}

void AsyncOperation::OnCompleted(std::function<void()> call) {
    waiting.push_back(std::move(call));
    // `waiting` holds just the new call here, as earlier ones were taken out.
    if (isDone) Complete();
}

void AsyncOperation::Complete() {
    isDone = true;
    // The list is emptied first, so a callback may add another without disturbing this loop.
    for (const auto& call : std::exchange(waiting, {})) RunGuarded("Completion callback", call);
}

}  // namespace zorva::engine
