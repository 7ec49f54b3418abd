#include "fixmath/Fix64.h"

#include <fmt/format.h>

#include <algorithm>
#include <type_traits>

#include "base/Errors.h"
#include "fixmath/ValueSupport.h"

namespace zorva {

static_assert(sizeof(Fix64) == 8 && std::is_trivially_copyable_v<Fix64>);

namespace {

constexpr int FractionBits = Fix64::FRACTIONAL_PLACES;

/// Writes the value with at most `Places` fraction digits, halves away from zero. Ten places already tell every
/// fraction from 0 and 1, so rounding never carries into the whole part; 32 places are exact.
template <int Places>
std::string Format(std::int64_t raw) {
    static_assert(Places >= 10 && Places <= FractionBits);
    constexpr auto powerOfFive = [] {
        unsigned __int128 power = 1;
        for (int i = 0; i < Places; ++i) power *= 5;
        return power;
    }();
    // fraction * 10^Places / 2^32, with the common powers of two cancelled so that it fits.
    constexpr int shift = FractionBits - Places;
    const std::uint64_t magnitude = raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : raw;
    const auto digits = (static_cast<std::uint32_t>(magnitude) * powerOfFive + (1u << shift >> 1)) >> shift;

    std::string text = fmt::format("{}{}.{:0{}}", raw < 0 ? "-" : "", magnitude >> FractionBits, digits, Places);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

bool AllDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// Stops growing at 2^31, where both signs saturate.
std::uint64_t WholeOf(std::string_view digits) {
    std::uint64_t whole = 0;
    for (const char digit : digits) whole = std::min<std::uint64_t>(whole * 10 + (digit - '0'), 1u << 31);
    return whole;
}

/// Works from the last digit back: truncating at each step equals truncating once, for any number of digits.
std::uint64_t RawFractionOf(std::string_view digits) {
    std::uint64_t fraction = 0;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        fraction = (fraction + (*digit - '0') * Fix64::ONE) / 10;
    }
    return fraction;
}

}  // namespace

bool Fix64::Equals(const std::any& obj) const {
    return HoldsEqual(obj, *this);
}

std::string Fix64::ToString() const {
    return Format<10>(m_rawValue);
}

std::string Fix64::ToString(std::string_view) const {
    throw Error("Formatting a Fix64 with a pattern is not implemented.");
}

std::string Fix64::ToDecimal() const {
    return Format<FractionBits>(m_rawValue);
}

bool Fix64::TryParse(std::string_view value, Fix64& ret) {
    ret = Zero;
    const size_t start = value.find_first_not_of(" \t");
    if (start == std::string_view::npos) return false;
    const bool negative = value[start] == '-';
    value.remove_prefix(start + negative);

    const size_t point = value.find('.');
    const std::string_view whole = value.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : value.substr(point + 1);
    if (!AllDigits(whole) || !AllDigits(fraction)) return false;

    const std::uint64_t magnitude = (WholeOf(whole) << FractionBits) + RawFractionOf(fraction);
    ret = magnitude > MAX_VALUE ? Saturated(negative) : Wrapped(negative ? 0 - magnitude : magnitude);
    return true;
}

Fix64 Fix64::Parse(std::string_view value) {
    Fix64 number;
    TryParse(value, number);
    return number;
}

void Fix64::ThrowDivideByZero() {
    throw DivideByZeroError("Division by zero.");
}

void Fix64::ThrowNegativeRoot() {
    throw ArgumentError("Negative value passed to Sqrt: x");
}

}  // namespace zorva
