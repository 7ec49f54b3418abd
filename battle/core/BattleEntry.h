#pragma once

#include <span>
#include <string_view>

#include "base/Value.h"

namespace zorva::battle {

/// One battle as the scripts' battle host sees it: operations called by name. It looks the same whether the battle code
/// is compiled in or comes from the loadable module.
class BattleEntry : public Object {
public:
    static constexpr std::string_view TypeName = "TDBattle.BattleRefMainManager";

    virtual bool HasMethod(std::string_view name) const = 0;
    /// Each argument must be of its parameter's exact kind: numbers are doubles, but the frame time is a float. Throws
    /// for an unknown name and for wrong arguments, and passes on what the battle throws.
    virtual Value Invoke(std::string_view name, std::span<const Value> arguments = {}) = 0;
};

}  // namespace zorva::battle
