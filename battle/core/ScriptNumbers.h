#pragma once

#include <cstdint>

namespace zorva::battle {

/// Drops the fraction of a number from a script or a table. NaN and whatever does not fit give the smallest integer.
constexpr int32_t TruncateToInt32(double number) {
    return number > -0x1p31 && number < 0x1p31 ? static_cast<int32_t>(number) : INT32_MIN;
}

}  // namespace zorva::battle
