#pragma once

#include "app/battle/ClientBattleHost.h"
#include "app/battle/interpreter/RedirectionTable.h"
#include "battle/loader/BattleModule.h"

namespace zorva {

/// Where the updatable battle code runs: the loaded module, its host, and the evaluation stack on which the fixed-point
/// operations can be called. Shared by the battles that run in it, and it must outlive their entries.
class BattleDomain final : private ClientBattleHost {
public:
    /// Throws when the bytes are no battle module for this client.
    explicit BattleDomain(ByteSpan assembly) : module(assembly, *this) {}

    std::shared_ptr<battle::BattleEntry> Instantiate(std::string_view typeName) const {
        return module.Instantiate(typeName);
    }
    Value Invoke(battle::BattleEntry& entry, std::string_view methodName, std::span<const Value> arguments);
    /// Runs a redirected method on the arguments on top of `stack`.
    void InvokeRedirection(std::string_view signature, bool isNewObject = true) {
        redirections.Invoke(signature, stack, isNewObject);
    }

    il::EvaluationStack stack;
    il::RedirectionTable redirections;

private:
    bool UseIL() const override { return true; }
    /// Adds the call under way, so that a reader of the log sees that the line is the module's.
    void Log(battle::BattleLogLevel level, std::string_view text) override;

    std::string_view runningMethod;
    battle::BattleModule module;
};

}  // namespace zorva
