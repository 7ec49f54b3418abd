#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorva {

/// A signed duration in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t tickCount) : ticks(tickCount) {}

    /// Reads "[-]d" or "[-][d.]hh:mm[:ss[.fffffff]]".
    static std::optional<TimeSpan> TryParse(std::string_view text);

    constexpr int64_t Ticks() const { return ticks; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }
    /// "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;

    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks = 0;
};

/// A calendar date and time without a zone, in ticks of 100 ns since 0001-01-01 00:00. Leaving the years 1 to 9999,
/// or naming a day that does not exist, is an error.
class DateTime {
public:
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    explicit DateTime(int64_t tickCount);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks); }
    static DateTime UtcNow();
    /// The wall clock of the device's time zone.
    static DateTime Now();
    /// Reads "MM/dd/yyyy" or "yyyy-MM-dd", optionally followed by a blank or "T" and "HH:mm[:ss[.fffffff]]".
    static std::optional<DateTime> TryParse(std::string_view text);

    constexpr int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks / TimeSpan::TicksPerMillisecond % 1000); }
    /// 0 is Sunday.
    int DayOfWeek() const { return static_cast<int>((ticks / TimeSpan::TicksPerDay + 1) % 7); }
    /// Midnight of this day.
    DateTime Date() const { return DateTime(ticks - ticks % TimeSpan::TicksPerDay); }

    DateTime AddTicks(int64_t tickCount) const;
    /// Rounded to whole milliseconds.
    DateTime AddSeconds(double seconds) const;
    /// How far the device's time zone is ahead of UTC when its wall clock shows this date and time.
    TimeSpan LocalUtcOffset() const;

    /// In `format`, runs of y, M, d, H, m, s and f stand for the year, month, day, hour, minute, second and second's
    /// fraction, padded to the length of the run ("yy" is the year of the century); all else is copied.
    std::string ToString(std::string_view format = "MM/dd/yyyy HH:mm:ss") const;

    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    constexpr TimeSpan operator-(DateTime earlier) const { return TimeSpan(ticks - earlier.ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    int64_t ticks = 0;
};

}  // namespace zorva
