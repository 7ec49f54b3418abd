#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "fixmath/Fix64.h"

namespace zorva::battle {

/// Evaluates formulas such as "Math.floor(n0*3/2)" in fixed point; n0, n1, ... stand for the texts in `values`. It
/// knows whole numbers, + - * / and parentheses, and the functions pow, min, max, floor and ceil. Stateless; a
/// malformed formula throws.
namespace FormulaRuleCal {

using Values = std::span<const std::string>;

/// The result as decimal text; empty for a formula without a Math call.
std::string CalcExp(std::string_view formula, Values values);

int32_t FormulaByStringToInt(std::string_view formula, Values values);
int64_t FormulaByStringToLong(std::string_view formula, Values values);
double FormulaByStringToDouble(std::string_view formula, Values values);
Fix64 FormulaByStringToFix64(std::string_view formula, Values values);

}  // namespace FormulaRuleCal

}  // namespace zorva::battle
