/*
 * Keeps a real clock, which a mutex guards for use from several threads, and a set of frame
 * clocks, which have no lock. BeginFrame samples the real clock and moves the unscaled and scaled
 * clocks; NextFixedStep, repeated until it returns false, then lets fixed time catch up with
 * scaled time. Deadlines are measured on the frame clocks, so they come due only as frames begin.
 */
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <mutex>

#include "base/TypeBuilder.h"

namespace zorva::engine {
namespace {

/// Delays are floats and frames are not: without this, 0.2 s would take seven frames of 1/30 s instead of six.
constexpr double Slack = 1e-5;

// The reading is the offset plus the system's part. That part is 0 while the system clock is not
// followed, so then only Skip moves the reading.
class RealClock {
public:
    double Read() {
        const std::lock_guard lock(mutex);
        return offset + SystemPart();
    }

    void Skip(double seconds) {
        const std::lock_guard lock(mutex);
        offset += seconds;
    }

    void Follow(bool follow) {
        const std::lock_guard lock(mutex);
        // The old source's part goes into the offset and the new one's is taken out, so the
        // reading does not jump. With offset 5 and a boot clock at 1000, switching on gives offset
        // -995 and still reads 5.
        offset += SystemPart();
        followsSystem = follow;
        offset -= SystemPart();
    }

    void Reset() {
        const std::lock_guard lock(mutex);
        offset = 0;
        followsSystem = false;
    }

private:
    // Unlike the steady clock, the boot clock runs on while the device sleeps.
    double SystemPart() const {
        // Callers hold the mutex. The zeroed value is what counts when the system clock is not
        // followed.
        timespec now{};
        if (followsSystem) clock_gettime(CLOCK_BOOTTIME, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    std::mutex mutex;
    double offset = 0;
    bool followsSystem = false;
};

struct FrameClock {
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    int frameCount = 0;
    bool isInFixedStep = false;
};

RealClock realClock;
FrameClock frame;

}  // namespace

void Time::Describe(TypeBuilder<Time>& type) {
    type.StaticProperty("time", &GetTime)
        .StaticProperty("deltaTime", &GetDeltaTime)
        .StaticProperty("unscaledTime", &GetUnscaledTime)
        .StaticProperty("unscaledDeltaTime", &GetUnscaledDeltaTime)
        .StaticProperty("realtimeSinceStartup", &GetRealtimeSinceStartup)
        .StaticProperty("frameCount", &GetFrameCount)
        .StaticProperty("timeScale", &GetTimeScale, &SetTimeScale)
        .StaticProperty("fixedDeltaTime", &GetFixedDeltaTime, &SetFixedDeltaTime);
}

double Time::GetTimeAsDouble() {
    return frame.isInFixedStep ? frame.fixedTime : frame.time;
}

float Time::GetDeltaTime() {
    return frame.isInFixedStep ? frame.fixedDeltaTime : frame.deltaTime;
}

double Time::GetUnscaledTimeAsDouble() {
    return frame.unscaledTime;
}

float Time::GetUnscaledDeltaTime() {
    return frame.unscaledDeltaTime;
}

double Time::GetRealtimeAsDouble() {
    return realClock.Read();
}

int Time::GetFrameCount() {
    return frame.frameCount;
}

float Time::GetTimeScale() {
    return frame.timeScale;
}

void Time::SetTimeScale(float scale) {
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(scale >= 0 && scale <= 100)) Throw<ArgumentError>("The time scale is 0 to 100, not {}", scale);
    frame.timeScale = scale;
}

float Time::GetFixedDeltaTime() {
    return frame.fixedDeltaTime;
}

void Time::SetFixedDeltaTime(float seconds) {
    // Refuses NaN as well. A positive step also guarantees that the catch-up in NextFixedStep
    // ends.
    if (!(seconds >= 1e-4f)) Throw<ArgumentError>("The fixed step is at least 0.0001 s, not {}", seconds);
    frame.fixedDeltaTime = seconds;
}

void Time::SetFollowsSystemClock(bool follows) {
    realClock.Follow(follows);
}

void Time::Skip(double seconds) {
    if (seconds > 0) realClock.Skip(seconds);
}

void Time::Reset() {
    realClock.Reset();
    frame = {};
}

void Time::BeginFrame() {
    // The unscaled time is the real clock's reading at the last frame start, so the difference is
    // the frame's length. After a stall of 2 s at scale 1, unscaled time moves by 2 and scaled
    // time by a third.
    const double elapsed = std::max(realClock.Read() - frame.unscaledTime, 0.0);
    const double scaled = std::min(elapsed, MaximumDeltaTime) * frame.timeScale;
    frame.unscaledTime += elapsed;
    frame.unscaledDeltaTime = static_cast<float>(elapsed);
    frame.time += scaled;
    frame.deltaTime = static_cast<float>(scaled);
    ++frame.frameCount;
}

bool Time::NextFixedStep() {
    // With a step of 0.02 and scaled time at 0.05, fixed time goes to 0.02 and 0.04, then stops;
    // the remaining 0.01 counts towards the next frame.
    frame.isInFixedStep = frame.fixedTime + frame.fixedDeltaTime <= frame.time + Slack;
    if (frame.isInFixedStep) frame.fixedTime += frame.fixedDeltaTime;
    return frame.isInFixedStep;
}

Deadline::Deadline(double delay, TimeBase base) : base(base) {
    moment = Now() + (delay > 0 ? delay : 0);
}

bool Deadline::IsReached() const {
    return Lateness() >= -Slack;
}

double Deadline::Lateness() const {
    return Now() - moment;
}

void Deadline::Renew(double period) {
    if (!(period > 0)) period = 0;
    moment += period;
    // For a period of 1 and a moment of 10, renewing at 10.3 gives 11, which keeps the rhythm, but
    // renewing at 12.5 gives 13.5. A period of 0 gives the current time, so it is due again at the
    // next check.
    if (IsReached()) moment = Now() + period;
}

double Deadline::Now() const {
    return base == TimeBase::Scaled ? frame.time : frame.unscaledTime;
}

}  // namespace zorva::engine
