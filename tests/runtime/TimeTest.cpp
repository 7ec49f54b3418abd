/*
 * Checks the server clock and the time formatting. The clock tests move time by hand: Pass raises
 * TimeUtil::unscaledTime, which curTime builds on, and steps the engine, which drives the ticks.
 * That time is static, so the fixture sets it back to 0 for each test.
 */
#include "core/events/EventManager.h"
#include "runtime/ServerTimeManager.h"
#include "runtime/TimeUtil.h"
#include "tests/engine/support/EngineTest.h"

namespace zorva {
namespace {

class ServerTimeTest : public testing::EngineTest {
protected:
    ServerTimeTest() { TimeUtil::unscaledTime = 0; }

    static void Pass(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            ++TimeUtil::unscaledTime;
            engine::Engine::Current().Step(1);
        }
    }

    ServerTimeManager& clock = ServerTimeManager::instance();
};

TEST_F(ServerTimeTest, TheClockRunsOnFromItsStampAndAsksOnceForANewOne) {
    int requests = 0;
    EventManager::instance().AddHandler("GAME_SERVER_TIME_UPDATE", [&] { ++requests; });
    clock.InitTime();
    Pass(20);
    EXPECT_EQ(clock.curTime(), 0);

    clock.UpdateTime(1'000'000);
    Pass(15);
    // 15 s after the stamp, in milliseconds: 1,000,000 + 15 * 1000.
    EXPECT_EQ(clock.curTime(), 1'015'000);
    EXPECT_EQ(requests, 0);
    Pass(5);
    EXPECT_EQ(requests, 1);
    // A stamp of 0 does not replace the old one, as the last check shows, but it lets the clock
    // ask again.
    clock.UpdateTime(0);
    Pass(1);
    EXPECT_EQ(requests, 2);

    TimeUtil::unscaledTime = 1e30f;
    EXPECT_EQ(clock.curTime(), 1'000'000.0 + INT32_MAX);
    EventManager::instance().Init();
}

TEST_F(ServerTimeTest, ATickKeepsTheOrderOfTheKeysAndBearsChanges) {
    std::string calls;
    const Callback note = [&](std::string_view parm) { calls += parm; };
    clock.AddTimeCountEvent("z", note, "old");
    clock.AddTimeCountEvent("changer", [&] {
        clock.RemoveTimeCountEvent("changer");
        clock.RemoveTimeCountEvent("removed");
        clock.AddTimeCountEvent("added", note, "c");
    });
    clock.AddTimeCountEvent("removed", note, "?");
    clock.AddTimeCountEvent("a", note, "b");
    clock.AddTimeCountEvent("z", note, "a");
    clock.InitTime();
    clock.InitTime();
    // The first tick gives "ab": "removed" is gone before its turn and "added" has to wait. The
    // second gives "abc".
    Pass(2);
    EXPECT_EQ(calls, "ababc");
}

TEST(TimeUtil, Durations) {
    const struct {
        int64_t seconds;
        const char *hhmmss, *mmss, *ddhhmmss, *dhms;
    } cases[] = {
        {0, "00:00:00", "00:00", "00:00:00", ""},
        {120, "00:02:00", "02:00", "00:02:00", "2m "},
        {3605, "01:00:05", "60:05", "01:00:05", "1h 0m 5s "},
        {90061, "25:01:01", "1501:01", "1d 01:01:01", "1d 1h 1m 1s "},
        {-65, "00:0-1:0-5", "0-1:0-5", "00:0-1:0-5", ""},
    };
    // 90061 s are 25 h 1 min 1 s; without a day field the hours run past 24. A negative value
    // shows its sign in each nonzero field.
    for (const auto& each : cases) {
        EXPECT_EQ(TimeUtil::TimeToHHMMSS(each.seconds, ":"), each.hhmmss);
        EXPECT_EQ(TimeUtil::TimeToMMSS(each.seconds, ":"), each.mmss);
        EXPECT_EQ(TimeUtil::TimeToDDHHMMSS(each.seconds, ":"), each.ddhhmmss);
        EXPECT_EQ(TimeUtil::TimeToDHMS(each.seconds), each.dhms);
    }
}

TEST(TimeUtil, DatesEightHoursEast) {
    // In this notation the sign is reversed: -8 lies eight hours ahead of UTC.
    setenv("TZ", "EAST-8", 1);
    tzset();
    EXPECT_EQ(TimeUtil::TimeToYMDHMS(3609, true), "1970-01-01 01:00:09");
    EXPECT_EQ(TimeUtil::TimeToYMDHMS(1'700'000'000, false), "2023-11-15 06:13:20");
    // The eight hours are added to the date's 86400 s, not taken off.
    EXPECT_EQ(TimeUtil::CreatUtcServerTime(1970, 1, 2), 86400 + 8 * 3600);
    EXPECT_THROW(TimeUtil::CreatUtcServerTime(INT64_MAX), Error);
}

}  // namespace
}  // namespace zorva
