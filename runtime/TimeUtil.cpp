/*
 * Converts between counts of seconds and dates, and writes durations as text. Dates are reckoned
 * from ORIGIN_TIME, with the device's offset added where local time is wanted. The duration texts
 * are put together from shared day and clock pieces by whole-number division, so each piece is cut
 * down, not rounded.
 */
#include "runtime/TimeUtil.h"

#include "base/TypeBuilder.h"

namespace zorva {
namespace {

constexpr int64_t Minute = 60;
constexpr int64_t Hour = 60 * Minute;
constexpr int64_t Day = 24 * Hour;

std::string Padded(int64_t number) {
    return (number <= 9 ? "0" : "") + std::to_string(number);
}

// The hours come separately because callers count them differently. For 90061 seconds TimeToHHMMSS
// passes 25 and gets 25:01:01, while TimeToDDHHMMSS passes 1 and gets 01:01:01; minutes and
// seconds come from the full count either way.
std::string ClockText(int64_t hours, int64_t seconds, std::string_view splitor) {
    return fmt::format("{1}{0}{2}{0}{3}", splitor, Padded(hours), Padded(seconds % Hour / Minute),
                       Padded(seconds % Minute));
}

// Empty below one day. The trailing space separates the days from what the callers append.
std::string DaysText(int64_t seconds) {
    return seconds >= Day ? fmt::format("{}d ", seconds / Day) : "";
}

}  // namespace

void TimeUtil::Describe(TypeBuilder<TimeUtil>& type) {
    type.Constructor<>()
        .StaticField("ORIGIN_TIME", &ORIGIN_TIME)
        .StaticField("unscaledTime", &unscaledTime)
        .StaticField("timeScale", &timeScale)
        .StaticMethod("CurTimeSeconds", &CurTimeSeconds)
        .StaticMethod("CreatServerTime", &CreatServerTime)
        .StaticMethod("CreatUtcServerTime", Overload<int64_t>(&CreatUtcServerTime))
        .StaticMethod("CreatUtcServerTime", Overload<int, int, int>(&CreatUtcServerTime))
        .StaticMethod("TimeToHHMMSS", &TimeToHHMMSS)
        .Named("seconds", "splitor")
        .StaticMethod("TimeToMMSS", &TimeToMMSS)
        .Named("seconds", "splitor")
        .StaticMethod("TimeToDDHHMMSS", &TimeToDDHHMMSS)
        .Named("seconds", "splitor")
        .StaticMethod("TimeToDHMS", &TimeToDHMS)
        .Named("seconds")
        .StaticMethod("TimeToYMDHMS", &TimeToYMDHMS);
}

// The division drops fractions towards zero, so half a second before the origin still gives 0. No
// offset is applied to the date.
int64_t TimeUtil::CurTimeSeconds(DateTime curDate) {
    return (curDate - ORIGIN_TIME).Ticks() / TimeSpan::TicksPerSecond;
}

// The offset is asked of the date being converted, not of the present moment.
DateTime TimeUtil::CreatServerTime(int64_t seconds) {
    const DateTime utc = CreatUtcServerTime(seconds);
    return utc + utc.LocalUtcOffset();
}

DateTime TimeUtil::CreatUtcServerTime(int64_t seconds) {
    return ORIGIN_TIME.AddSeconds(static_cast<double>(seconds));
}

int64_t TimeUtil::CreatUtcServerTime(int year, int month, int day) {
    const DateTime midnight(year, month, day);
    return CurTimeSeconds(midnight + midnight.LocalUtcOffset());
}

std::string TimeUtil::TimeToHHMMSS(int64_t seconds, std::string_view splitor) {
    return ClockText(seconds / Hour, seconds, splitor);
}

// Minutes are not wrapped at 60: 3665 seconds are 61 minutes and 5 seconds.
std::string TimeUtil::TimeToMMSS(int64_t seconds, std::string_view splitor) {
    return fmt::format("{}{}{}", Padded(seconds / Minute), splitor, Padded(seconds % Minute));
}

std::string TimeUtil::TimeToDDHHMMSS(int64_t seconds, std::string_view splitor) {
    return DaysText(seconds) + ClockText(seconds % Day / Hour, seconds, splitor);
}

// A unit appears when the total reaches it, so zeros in between stay, but zero seconds are left
// out: 3605 gives "1h 0m 5s " and 3600 gives "1h 0m ". For 0 the text is empty.
std::string TimeUtil::TimeToDHMS(int64_t seconds) {
    std::string text = DaysText(seconds);
    if (seconds >= Hour) text += fmt::format("{}h ", seconds % Day / Hour);
    if (seconds >= Minute) text += fmt::format("{}m ", seconds % Hour / Minute);
    if (seconds % Minute >= 1) text += fmt::format("{}s ", seconds % Minute);
    return text;
}

// The year is written separately, without padding to four digits.
std::string TimeUtil::TimeToYMDHMS(int64_t seconds, bool isUtcTime) {
    const DateTime time = isUtcTime ? CreatUtcServerTime(seconds) : CreatServerTime(seconds);
    return std::to_string(time.Year()) + time.ToString("-MM-dd HH:mm:ss");
}

}  // namespace zorva
