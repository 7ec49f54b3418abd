#pragma once

#include "scripting/lua/LuaVar.h"

namespace zorva {

namespace engine {
class Behaviour;
class RunningRoutine;
}  // namespace engine

/// A Lua function as a routine. It yields nothing for the next frame, a wait, an operation, or another LuaRoutine,
/// which is then stepped in its place. Shared.
class LuaRoutine final : public Object {
public:
    explicit LuaRoutine(LuaFunctionPtr func) : func(std::move(func)) {}

    /// Runs on to the next wait and gives it; gives nothing when the function has ended or failed. `depth` counts the
    /// routines that wait for this one; it throws when they are too many.
    std::optional<Value> Step(int depth = 0);

private:
    LuaFunctionPtr func;
    std::shared_ptr<LuaThread> thread;
    std::shared_ptr<LuaRoutine> enumerator;
    bool isStepping = false;
};

/// Lets scripts write the engine's routines.
struct LuaRoutineExtension {
    /// An inner routine yields this to end early; its values become the results of the outer routine's yield.
    struct YieldBreak final : Object {
        static void Describe(TypeBuilder<YieldBreak>& type);

        explicit YieldBreak(ListPtr values) : values(std::move(values)) {}

        ListPtr values;
    };

    static void Describe(TypeBuilder<LuaRoutineExtension>& type);

    static std::shared_ptr<engine::RunningRoutine> StartRoutine(engine::Behaviour& mb, LuaFunction& func);
};

}  // namespace zorva
