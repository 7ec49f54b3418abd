#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <string>

#include "battle/core/BattleConstants.h"

namespace zorva::battle {

/// The four values of a reply; docs/verifier.md says what they mean. As it is made, it says "not verified".
struct Verdict {
    static constexpr int32_t Stands = 1;
    static constexpr int32_t Refused = -1;

    std::string ToString() const {
        return fmt::format("{}_{}_{}_{}", result, code, saveSign, extParam.empty() ? "0" : extParam);
    }

    int32_t result = 0;
    int32_t code = 0;
    /// 1 if the score may be saved.
    int32_t saveSign = 1;
    /// The score as "type#value"; empty for none.
    std::string extParam;
};

/// Whether the code says that the replay could not tell, rather than that the player did something forbidden.
constexpr bool IsInconclusive(int32_t code) {
    return (code >= ResultCode::Result_BytesError && code <= ResultCode::Result_CodeError) ||
           code == ResultCode::Result_PlantError;
}

}  // namespace zorva::battle
