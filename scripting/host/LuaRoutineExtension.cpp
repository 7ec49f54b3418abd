/*
 * Runs Lua functions as engine routines. StartRoutine wraps the function in a LuaRoutine and
 * starts a coroutine on the Behaviour, which calls Step and awaits each value until it gives none.
 * Step goes through the inner routine that the function last yielded, if there is one, before it
 * resumes the function's own Lua thread.
 */
#include "scripting/host/LuaRoutineExtension.h"

#include "base/TypeBuilder.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"

namespace zorva {
namespace {

using YieldBreak = LuaRoutineExtension::YieldBreak;

std::shared_ptr<LuaRoutine> MakeRoutine(LuaFunction& func) {
    return std::make_shared<LuaRoutine>(SharedFrom(&func));
}

engine::Routine Run(std::shared_ptr<LuaRoutine> routine) {
    for (std::optional<Value> wait = routine->Step(); wait; wait = routine->Step())
        co_await engine::WaitForYielded(*wait);
}

}  // namespace

std::optional<Value> LuaRoutine::Step(int depth) {
    constexpr int deepestRoutine = 200;
    if (depth >= deepestRoutine) throw StateError("Routines are nested too deeply");
    if (isStepping) throw StateError("A routine waits for itself");
    isStepping = true;
    // Clears the flag on every way out, a throw included, so that a later step is not mistaken for
    // a routine that waits for itself.
    const std::unique_ptr<bool, void (*)(bool*)> stepping(&isStepping, [](bool* flag) { *flag = false; });

    if (!thread) thread = LuaThread::Create(*func);
    while (true) {
        List return_values;
        if (enumerator) {
            const std::optional<Value> item = enumerator->Step(depth + 1);
            const YieldBreak* end = item ? item->TryAs<YieldBreak>() : nullptr;
            if (item && !end) return item;
            // These values become the results of the outer yield; an inner routine that just ran
            // out hands back an empty list.
            if (end && end->values) return_values = *end->values;
            enumerator.reset();
        }
        const std::optional<Value> yielded = thread->Resume(return_values);
        if (yielded) enumerator = SharedFrom(yielded->TryAs<LuaRoutine>());
        // A yielded routine takes its first step in this same call, so entering or leaving one
        // costs no extra frame.
        if (!enumerator) return yielded;
    }
}

void LuaRoutineExtension::YieldBreak::Describe(TypeBuilder<YieldBreak>& type) {
    type.Constructor<ListPtr>().Named("values").Field("values", &YieldBreak::values);
}

void LuaRoutineExtension::Describe(TypeBuilder<LuaRoutineExtension>& type) {
    type.StaticMethod("StartRoutine", &StartRoutine)
        .Named("mb", "func")
        .StaticMethod("LuaRoutine", &MakeRoutine)
        .Named("func");
}

std::shared_ptr<engine::RunningRoutine> LuaRoutineExtension::StartRoutine(engine::Behaviour& mb, LuaFunction& func) {
    return mb.StartRoutine(Run(MakeRoutine(func)));
}

}  // namespace zorva
