/*
 * Converts between tick counts, calendar fields and text, and asks the C library for the device's
 * time zone. Parsing cuts numbers and separators off the front of a string_view, and a missing
 * number becomes -1, which the range checks in MidnightTicks and ClockTicks then refuse. Parsers
 * report bad text as nullopt, whereas constructors and arithmetic throw ArgumentError. As a
 * DateTime's ticks are never negative, plain division rounds them down to whole days and seconds.
 */
#include "base/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

#include "base/Errors.h"
#include "base/Text.h"

namespace zorva {
namespace {

namespace chrono = std::chrono;

// Days from 0001-01-01 to 1970-01-01, 719162, which shift between this class's day count and that
// of sys_days.
constexpr int64_t UnixEpochDay = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;
// A tick is a ten-millionth of a second, so seven digits write it exactly.
constexpr size_t FractionDigits = 7;

[[noreturn]] void ThrowOutOfRange() {
    throw ArgumentError("The date and time do not exist");
}

chrono::year_month_day CalendarDate(int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::TicksPerDay - UnixEpochDay));
}

std::optional<int64_t> MidnightTicks(int year, int month, int day) {
    // The ranges are checked before chrono sees the numbers, since its day and month types hold
    // only small values. What passes may still not exist, such as February 29 of 2023, which ok()
    // catches.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const auto date = chrono::year(year) / month / day;
    if (!date.ok()) return std::nullopt;
    return (chrono::sys_days(date).time_since_epoch().count() + UnixEpochDay) * TimeSpan::TicksPerDay;
}

std::optional<int64_t> ClockTicks(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

int64_t UnixSeconds(DateTime time) {
    // Each side is divided before the subtraction so that times before 1970 round down too: half a
    // second before the epoch gives -1, where dividing the difference would give 0.
    return time.Ticks() / TimeSpan::TicksPerSecond - DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
}

int64_t ZoneOffsetSeconds(int64_t unixSeconds) {
    // The C library has a lock of its own here, but the thread sanitizer cannot see that one.
    static std::mutex zoneMutex;
    const std::lock_guard lock(zoneMutex);
    // localtime_r need not read the zone setting anew by itself, so a changed zone is picked up
    // here.
    tzset();
    const std::time_t instant = unixSeconds;
    std::tm local{};
    return localtime_r(&instant, &local) ? local.tm_gmtoff : 0;
}

std::string Padded(int64_t number, size_t width) {
    const std::string digits = std::to_string(number);
    // The min keeps the unsigned subtraction from wrapping when the number is wider than the
    // width; such a number is written whole, 2024 in width 3 as "2024".
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

bool Skip(std::string_view& text, char separator) {
    if (!text.starts_with(separator)) return false;
    text.remove_prefix(1);
    return true;
}

/// Takes up to `mostDigits` digits off the front; -1, which no field accepts, when there is none.
int TakeNumber(std::string_view& text, size_t mostDigits) {
    // find_first_not_of gives npos when only digits are left, hence the size in the min. Callers
    // ask for at most 8 digits, which an int can hold.
    const size_t length = std::min({text.find_first_not_of("0123456789"), text.size(), mostDigits});
    int number = length == 0 ? -1 : 0;
    for (const char digit : text.substr(0, length)) number = number * 10 + (digit - '0');
    text.remove_prefix(length);
    return number;
}

/// The ticks of a whole text "HH:mm[:ss[.fffffff]]".
std::optional<int64_t> ParseClock(std::string_view text) {
    const int hour = TakeNumber(text, 2);
    const int minute = Skip(text, ':') ? TakeNumber(text, 2) : -1;
    const int second = Skip(text, ':') ? TakeNumber(text, 2) : 0;
    int fraction = 0;
    if (Skip(text, '.')) {
        const size_t digits = text.size();
        fraction = TakeNumber(text, FractionDigits);
        // Scales a short fraction to ticks: ".5" has one digit, so 5 is multiplied by ten six
        // times to 5,000,000. A missing number stays negative and is refused below, and an eighth
        // digit is left in the text and refused as well.
        for (size_t i = digits; i < FractionDigits; ++i) fraction *= 10;
    }
    const auto ticks = ClockTicks(hour, minute, second);
    if (!ticks || fraction < 0 || !text.empty()) return std::nullopt;
    return *ticks + fraction;
}

}  // namespace

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    text = Trim(text);
    const int64_t sign = Skip(text, '-') ? -1 : 1;
    // A dot before the first colon ends the days, as in "1.02:03:04"; in "02:03:04.5" it begins
    // the fraction. Without a colon the text can only be days.
    const bool hasDays = text.find(':') == std::string_view::npos || text.find('.') < text.find(':');
    const int days = hasDays ? TakeNumber(text, 8) : 0;
    // The limit leaves room for a clock of almost a day, so the sum below cannot overflow.
    if (days < 0 || days >= INT64_MAX / TicksPerDay) return std::nullopt;
    if (text.empty()) return TimeSpan(sign * days * TicksPerDay);
    if (hasDays && !Skip(text, '.')) return std::nullopt;
    const auto clock = ParseClock(text);
    if (!clock) return std::nullopt;
    return TimeSpan(sign * (days * TicksPerDay + *clock));
}

std::string TimeSpan::ToString() const {
    // The remainder has the sign of the dividend, so both parts lose it and it is written once in
    // front: -36 hours become "-1.12:00:00". Dividing before abs also keeps the lowest int64_t
    // from overflowing.
    const int64_t days = std::abs(ticks / TicksPerDay);
    // Less than a day remains, so it can be formatted as a time on the first day of the calendar.
    const DateTime clock(std::abs(ticks % TicksPerDay));
    std::string text = ticks < 0 ? "-" : "";
    if (days > 0) text += std::to_string(days) + ".";
    return text + clock.ToString(ticks % TicksPerSecond == 0 ? "HH:mm:ss" : "HH:mm:ss.fffffff");
}

DateTime::DateTime(int64_t tickCount) : ticks(tickCount) {
    if (ticks < 0 || ticks > MaxTicks) ThrowOutOfRange();
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const auto midnight = MidnightTicks(year, month, day);
    const auto clock = ClockTicks(hour, minute, second);
    if (!midnight || !clock || millisecond < 0 || millisecond > 999) ThrowOutOfRange();
    ticks = *midnight + *clock + millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UtcNow() {
    using Ticks = chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    return UnixEpoch().AddTicks(chrono::duration_cast<Ticks>(chrono::system_clock::now().time_since_epoch()).count());
}

DateTime DateTime::Now() {
    const DateTime utc = UtcNow();
    // One question to the zone is enough here, because the instant is known.
    return utc.AddTicks(ZoneOffsetSeconds(UnixSeconds(utc)) * TimeSpan::TicksPerSecond);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    text = Trim(text);
    const int first = TakeNumber(text, 4);
    const char separator = text.starts_with('/') ? '/' : '-';
    const int second = Skip(text, separator) ? TakeNumber(text, 2) : -1;
    const int third = Skip(text, separator) ? TakeNumber(text, 4) : -1;
    // The separator decides the order: "03/04/2024" is March 4, while "2024-03-04" begins with the
    // year. The third number may have four digits because it can be the year; as a day it is then
    // out of range.
    const auto midnight = separator == '/' ? MidnightTicks(third, first, second) : MidnightTicks(first, second, third);
    if (!midnight) return std::nullopt;
    if (text.empty()) return DateTime(*midnight);
    // ParseClock must use up the text, so a zone suffix such as "Z" makes the whole text invalid.
    const auto clock = Skip(text, ' ') || Skip(text, 'T') ? ParseClock(text) : std::nullopt;
    if (!clock) return std::nullopt;
    return DateTime(*midnight + *clock);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(ticks).year());
}

int DateTime::Month() const {
    // A chrono month converts only to unsigned, hence the two casts.
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).day()));
}

DateTime DateTime::AddTicks(int64_t tickCount) const {
    // Keeps the sum within int64_t. A large negative count needs no such check, since ticks is not
    // negative, and the constructor refuses a sum below zero.
    if (tickCount > MaxTicks) ThrowOutOfRange();
    return DateTime(ticks + tickCount);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Written as a negated comparison so that NaN fails too. It has to come before llround, whose
    // result is unspecified for numbers too large; 0.0016 seconds then round to 2 ms, or 20,000
    // ticks.
    if (!(std::abs(seconds) <= TimeSpan(MaxTicks).TotalSeconds())) ThrowOutOfRange();
    return AddTicks(std::llround(seconds * 1000) * TimeSpan::TicksPerMillisecond);
}

TimeSpan DateTime::LocalUtcOffset() const {
    // The zone is asked by instant, not by wall clock; a first answer turns the one into the other.
    const int64_t wallClock = UnixSeconds(*this);
    return TimeSpan(ZoneOffsetSeconds(wallClock - ZoneOffsetSeconds(wallClock)) * TimeSpan::TicksPerSecond);
}

std::string DateTime::ToString(std::string_view format) const {
    std::string text;
    while (!format.empty()) {
        // A run is one letter repeated; npos means that it reaches the end of the format.
        const size_t run = std::min(format.find_first_not_of(format.front()), format.size());
        switch (format.front()) {
            case 'y': text += Padded(run <= 2 ? Year() % 100 : Year(), run); break;
            case 'M': text += Padded(Month(), run); break;
            case 'd': text += Padded(Day(), run); break;
            case 'H': text += Padded(Hour(), run); break;
            case 'm': text += Padded(Minute(), run); break;
            case 's': text += Padded(Second(), run); break;
            // The fraction is padded to seven digits first and then cut, not rounded: 1,234,567
            // ticks under "fff" give "123".
            case 'f': text += Padded(ticks % TimeSpan::TicksPerSecond, FractionDigits).substr(0, run); break;
            default: text += format.substr(0, run);
        }
        format.remove_prefix(run);
    }
    return text;
}

}  // namespace zorva
