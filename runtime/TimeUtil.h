#pragma once

#include "base/DateTime.h"
#include "base/Object.h"
#include "engine/scene/Time.h"

namespace zorva {

/// Seconds since 1970 as dates, and durations as text. In the texts a number below 10 is padded with "0", a negative
/// one too ("0-5").
class TimeUtil : public Object {
public:
    static void Describe(TypeBuilder<TimeUtil>& type);

    static inline const DateTime ORIGIN_TIME = DateTime::UnixEpoch();

    // The root copies these from the engine each frame.
    static inline float unscaledTime = 0;
    static inline float timeScale = 1;

    static int64_t CurTimeSeconds(DateTime curDate);
    /// The device's wall-clock time at that moment.
    static DateTime CreatServerTime(int64_t seconds);
    static DateTime CreatUtcServerTime(int64_t seconds);
    /// The seconds of that day's midnight plus (not minus) the device's offset from UTC.
    static int64_t CreatUtcServerTime(int year, int month, int day);

    /// "25:00:00"
    static std::string TimeToHHMMSS(int64_t seconds, std::string_view splitor);
    /// "61:05"
    static std::string TimeToMMSS(int64_t seconds, std::string_view splitor);
    /// "1d 01:01:01", without the days when there are none.
    static std::string TimeToDDHHMMSS(int64_t seconds, std::string_view splitor);
    /// "1h 0m 5s "
    static std::string TimeToDHMS(int64_t seconds);
    /// "1970-01-01 00:00:00"
    static std::string TimeToYMDHMS(int64_t seconds, bool isUtcTime);
};

/// The clock of the UI, which ignores the time scale.
struct RealTime {
    static float time() { return engine::Time::GetUnscaledTime(); }
    static float deltaTime() { return engine::Time::GetUnscaledDeltaTime(); }
};

}  // namespace zorva
