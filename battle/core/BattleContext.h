#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "battle/core/Arena.h"
#include "battle/core/TDPoolManager.h"
#include "battle/core/Trace.h"

namespace zorva::battle {

class BattleEnvironment;

/// Everything that one battle must not share with another: its objects, pools, trace and scratch state. Owned by the
/// battle's manager. Battle code reaches it through `Current`, so it only runs inside a `BattleScope`.
class BattleContext {
public:
    explicit BattleContext(BattleEnvironment& environment) : environment(environment) {}
    BattleContext(const BattleContext&) = delete;
    BattleContext& operator=(const BattleContext&) = delete;

    /// Throws outside a `BattleScope`.
    static BattleContext& Current() {
        if (!current) [[unlikely]]
            ThrowNoBattle();
        return *current;
    }
    static BattleContext* CurrentOrNull() { return current; }

    BattleEnvironment& Environment() const { return environment; }
    Arena& Objects() { return arena; }
    TDPoolManager& Pools() { return pools; }

    /// Frees every object of the battle and leaves the context as new, but for `debugLog` and `warnings`.
    void Reset();

    /// The battle's one `T`, made on first use: the home of what would otherwise be a static variable.
    template <class T>
    T& Scratch() {
        for (const auto& [type, object] : scratch) {
            if (type == &typeid(T)) return *static_cast<T*>(object);
        }
        T* object = arena.New<T>();
        scratch.emplace_back(&typeid(T), object);
        return *object;
    }

    /// A log that follows the trace from the next `BeginTrack` on; null for none. The caller keeps it alive.
    ILockStepLog* debugLog = nullptr;
    /// Takes the battle's warnings and errors in place of the host; empty for none. The verifier writes them among the
    /// lines of the request that it is verifying.
    std::function<void(std::string_view)> warnings;

private:
    friend class BattleScope;

    [[noreturn]] static void ThrowNoBattle();

    static inline constinit thread_local BattleContext* current = nullptr;

    BattleEnvironment& environment;
    Arena arena;
    TDPoolManager pools{arena};
    TraceState trace;
    std::vector<std::pair<const std::type_info*, void*>> scratch;
};

/// Makes a battle the thread's current one until the scope ends. Scopes nest, of one battle or of several.
class BattleScope {
public:
    explicit BattleScope(BattleContext& context) : previous(BattleContext::current) { SwitchTo(&context); }
    BattleScope(const BattleScope&) = delete;
    BattleScope& operator=(const BattleScope&) = delete;
    ~BattleScope() { SwitchTo(previous); }

private:
    static void SwitchTo(BattleContext* next);

    BattleContext* previous;
};

/// Makes an object that is not pooled and lives until the current battle ends.
template <class T, class... Args>
T* New(Args&&... args) {
    return BattleContext::Current().Objects().New<T>(std::forward<Args>(args)...);
}

}  // namespace zorva::battle
