/*
 * Converts between numbers and text and rounds reals to integers. Parsing strips the text with
 * Bare, checks it in Read and converts it in FromChars, which reports an Outcome. TryParse turns a
 * failure into an empty optional, while Parse turns it into the matching exception. The public
 * functions pick the type or the number of digits.
 */
#include "base/Numbers.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "base/Errors.h"
#include "base/Text.h"

namespace zorva {
namespace {

enum class Outcome { Parsed, Malformed, OutOfRange };

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Leaves the number as from_chars takes it: without blanks and without a plus sign.
std::string_view Bare(std::string_view text) {
    text = Trim(text, " \t\n\v\f\r");
    // For "+-5" the plus stays, so that from_chars refuses it; without it the text would pass as
    // -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

template <class Number>
Outcome FromChars(std::string_view text, Number& number) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Leftover text is tested before the range, so "99999999999x" is malformed rather than too
    // large. Empty text stops at its end, and only the error code reveals it.
    if (error == std::errc::invalid_argument || stop != end) return Outcome::Malformed;
    return error == std::errc() ? Outcome::Parsed : Outcome::OutOfRange;
}

/// The same for reals, alike in every standard library. fast_float gives an infinity or a zero where from_chars
/// reports the range, so a numeral that comes out as either has left it.
template <std::floating_point Real>
Outcome FromChars(std::string_view text, Real& number) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = fast_float::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return Outcome::Malformed;
    const std::string_view mantissa = text.substr(0, text.find_first_of("eE"));
    if (mantissa.find_first_of("0123456789") == mantissa.npos) return Outcome::Parsed;  // NaN or an infinity
    // Only a nonzero digit before the exponent makes a zero suspicious: "0e5" is a true zero,
    // "1e-999" is not.
    const bool isZeroed = number == 0 && mantissa.find_first_of("123456789") != mantissa.npos;
    return std::isinf(number) || isZeroed ? Outcome::OutOfRange : Outcome::Parsed;
}

/// Tells underflow from overflow, for a well-formed real that is out of range.
bool IsBelowOne(std::string_view real) {
    const size_t exponentAt = real.find_first_of("eE");
    const std::string_view digits = real.substr(0, exponentAt);
    const auto point = static_cast<double>(std::min(digits.find('.'), digits.size()));
    // The distance from the first nonzero digit to the point gives the power of ten: 3 for
    // "123.4", -3 for "0.001". A minus sign shifts both positions and cancels out. Adding the
    // exponent then tells the direction, as in "123.4e-400", where 3 - 400 is below zero.
    const double magnitude = point - static_cast<double>(digits.find_first_of("123456789"));
    if (exponentAt == real.npos) return magnitude < 0;

    const std::string_view exponentText = real.substr(exponentAt + 1);
    const std::optional<int64_t> exponent = TryParseInt64(exponentText);
    // An exponent too long even for 64 bits decides by its sign alone.
    return exponent ? magnitude + static_cast<double>(*exponent) < 0 : exponentText.starts_with('-');
}

template <std::integral Int>
Outcome Read(std::string_view text, Int& number) {
    return FromChars(Bare(text), number);
}

template <std::floating_point Real>
Outcome Read(std::string_view text, Real& number) {
    const std::string_view written = std::exchange(text, Bare(text));
    const std::string_view digits = text.substr(text.starts_with('-'));
    // from_chars would also take "inf", "nan" and "nan(...)" in any case.
    const bool isNumeral = !digits.empty() && (IsDigit(digits[0]) || digits[0] == '.');
    // Bare has already removed a leading plus, so the text as written is searched to refuse "+NaN"
    // and "+Infinity". "-NaN" matches neither spelling.
    const bool isSymbol = (text == "NaN" || digits == "Infinity") && !Contains(written, "+");
    if (!isNumeral && !isSymbol) return Outcome::Malformed;

    const Outcome outcome = FromChars(text, number);
    // Underflow is a success with the value 0, so "1e-999" parses, while "1e999" stays out of
    // range.
    if (outcome != Outcome::OutOfRange || !IsBelowOne(text)) return outcome;
    number = 0;
    return Outcome::Parsed;
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    Number number{};
    if (Read(text, number) != Outcome::Parsed) return std::nullopt;
    return number;
}

template <class Number>
Number Parse(std::string_view text) {
    // Keeps a long input from flooding the message.
    constexpr size_t longestQuote = 64;
    Number number{};
    switch (Read(text, number)) {
        case Outcome::Parsed: return number;
        case Outcome::OutOfRange: Throw<OverflowError>("\"{}\" is out of range", text.substr(0, longestQuote));
        default:
            Throw<FormatError>("\"{}\" is not {}", text.substr(0, longestQuote),
                               std::integral<Number> ? "an integer" : "a number");
    }
}

std::string GeneralForm(double number, int digits) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // Negative zero also equals 0, and so loses its sign here.
    if (number == 0) return "0";

    char buffer[32];
    // The buffer can't overflow: 15 digits with a sign, a point and an exponent or leading zeros
    // stay under 32 characters. Digits beyond the limit are rounded off, so 0.1 + 0.2 prints as
    // "0.3".
    char* end = std::to_chars(buffer, std::end(buffer), number, std::chars_format::general, digits).ptr;
    std::replace(buffer, end, 'e', 'E');
    return {buffer, end};
}

template <class Int>
Int RoundTo(double number) {
    constexpr auto lowest = static_cast<double>(std::numeric_limits<Int>::min());
    const double rounded = std::nearbyint(number);
    // The upper bound is -lowest, a power of two that a double holds exactly, which the largest
    // int64 is not. For int32, 2147483647.4 rounds down and fits, but 2147483647.5 goes to the
    // even 2147483648 and throws. The negated test catches NaN as well.
    if (!(rounded >= lowest && rounded < -lowest)) {
        Throw<OverflowError>("{} does not fit a {}-bit integer", DoubleToString(number), sizeof(Int) * 8);
    }
    return static_cast<Int>(rounded);
}

}  // namespace

std::optional<int32_t> TryParseInt32(std::string_view text) {
    return TryParse<int32_t>(text);
}
std::optional<int64_t> TryParseInt64(std::string_view text) {
    return TryParse<int64_t>(text);
}
std::optional<double> TryParseDouble(std::string_view text) {
    return TryParse<double>(text);
}
std::optional<float> TryParseFloat(std::string_view text) {
    return TryParse<float>(text);
}

std::optional<bool> TryParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

int32_t ParseInt32(std::string_view text) {
    return Parse<int32_t>(text);
}
int64_t ParseInt64(std::string_view text) {
    return Parse<int64_t>(text);
}
double ParseDouble(std::string_view text) {
    return Parse<double>(text);
}
float ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

bool ParseBool(std::string_view text) {
    const std::optional<bool> value = TryParseBool(text);
    if (!value) Throw<FormatError>("\"{}\" is neither true nor false", text);
    return *value;
}

std::string DoubleToString(double number) {
    return GeneralForm(number, 15);
}
std::string FloatToString(float number) {
    // Seven digits hide the noise of widening to double: 0.1f gives "0.1", not
    // "0.100000001490116".
    return GeneralForm(number, 7);
}
std::string_view BoolToString(bool value) {
    return value ? "True" : "False";
}

int32_t RoundToInt32(double number) {
    return RoundTo<int32_t>(number);
}
int64_t RoundToInt64(double number) {
    return RoundTo<int64_t>(number);
}

}  // namespace zorva
