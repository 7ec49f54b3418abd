#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Numbers to and from text, without locale, and the conversions that C++ leaves undefined.
namespace zorva {

/// Integers are blanks, at most one sign, decimal digits, blanks. Anything else, or a number out of range, fails.
std::optional<int32_t> TryParseInt32(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);

/// Reals may also have a fraction (".5" and "5." too) and an exponent, or be "NaN", "Infinity" or "-Infinity".
/// A number that is too large fails; one that is too small is zero.
std::optional<double> TryParseDouble(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);

/// "true" or "false" in any case, with blanks around it.
std::optional<bool> TryParseBool(std::string_view text);

/// The same, throwing FormatError, or OverflowError for a well-formed number that is out of range.
int32_t ParseInt32(std::string_view text);
int64_t ParseInt64(std::string_view text);
double ParseDouble(std::string_view text);
float ParseFloat(std::string_view text);
bool ParseBool(std::string_view text);

/// The general form, with 15 significant digits for a double and 7 for a float: "5", "0.1", "1E+15", "1E-05", "NaN",
/// "Infinity". Negative zero is "0".
std::string DoubleToString(double number);
std::string FloatToString(float number);
/// Room for the text of any number.
using NumberText = std::array<char, 32>;
/// The same in the caller's buffer, without allocating.
std::string_view DoubleToString(double number, NumberText& buffer);
/// "True" or "False".
std::string_view BoolToString(bool value);

/// Rounds to the nearest integer, ties to even. Throws OverflowError for NaN and out of range.
int32_t RoundToInt32(double number);
int64_t RoundToInt64(double number);

/// Drops the fraction. Out of range gives the nearest bound, and NaN gives 0.
template <std::integral Int>
constexpr Int SaturatingCast(double number) {
    using Limits = std::numeric_limits<Int>;
    if (number != number) return 0;
    if (number <= static_cast<double>(Limits::min())) return Limits::min();
    if (number >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Int>(number);
}

/// Two's-complement arithmetic, where a checksum or a peer depends on the wrapped result.
template <std::signed_integral Int>
constexpr Int WrappingAdd(Int a, std::type_identity_t<Int> b) {
    return static_cast<Int>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

template <std::signed_integral Int>
constexpr Int WrappingSubtract(Int a, std::type_identity_t<Int> b) {
    return static_cast<Int>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}

template <std::signed_integral Int>
constexpr Int WrappingMultiply(Int a, std::type_identity_t<Int> b) {
    return static_cast<Int>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

}  // namespace zorva
