/*
 * Checks dates and time spans at the ends of their range, in parsing and printing, and across a
 * change to summer time.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/DateTime.h"
#include "base/Errors.h"

namespace zorva {
namespace {

TEST(DateTime, TicksCountFromTheYearOne) {
    EXPECT_EQ(DateTime().ToString(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime(DateTime::MaxTicks).ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
    const DateTime leapDay = DateTime::UnixEpoch().AddSeconds(1709168523.456);
    EXPECT_EQ(leapDay, DateTime(2024, 2, 29, 1, 2, 3, 456));
    // "ff" cuts the fraction and does not round it: 456 milliseconds print as 45.
    EXPECT_EQ(leapDay.ToString("yy:M:dd:HH:mm:ss:ff"), "24:2:29:01:02:03:45");
    // Days count from Sunday as 0, so 4 is Thursday.
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentError);
    EXPECT_THROW(leapDay.AddSeconds(1e18), ArgumentError);
    EXPECT_THROW(DateTime().AddTicks(-1), ArgumentError);
}

TEST(DateTime, ParsesOnlyWholeValidTexts) {
    EXPECT_EQ(DateTime::TryParse("02/03/2024 04:05"), DateTime(2024, 2, 3, 4, 5));
    EXPECT_EQ(DateTime::TryParse("2024-02-03T04:05:06.5"), DateTime(2024, 2, 3, 4, 5, 6, 500));
    // The month comes first, so 13 is out of range here.
    for (const char* text : {"", "13/01/2024", "2024-02-03 24:00", "2024-02-03x"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
    for (const char* text : {"00:00:00", "-1.02:03:04.0500000"}) EXPECT_EQ(TimeSpan::TryParse(text)->ToString(), text);
    // A bare number means days: 2 × 86400 seconds.
    EXPECT_EQ(TimeSpan::TryParse("2")->TotalSeconds(), 172800);
    EXPECT_FALSE(TimeSpan::TryParse("1:60"));
}

TEST(DateTime, TheZoneOffsetFollowsSummerTime) {
    // POSIX zones state the offset with its sign reversed, so "CET-1" is one hour ahead of UTC.
    // Clocks jump from 2:00 to 3:00 on this day, between the two times checked.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    EXPECT_EQ(DateTime(2024, 3, 31, 1, 30).LocalUtcOffset().TotalSeconds(), 3600);
    EXPECT_EQ(DateTime(2024, 3, 31, 3, 30).LocalUtcOffset().TotalSeconds(), 7200);
    setenv("TZ", "CST-8", 1);
    EXPECT_NEAR((DateTime::Now() - DateTime::UtcNow()).TotalSeconds(), 8 * 3600, 600);
    // The environment belongs to the whole process, so later tests would otherwise keep this zone.
    unsetenv("TZ");
}

}  // namespace
}  // namespace zorva
