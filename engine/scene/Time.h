#pragma once

namespace zorva {
template <class T>
class TypeBuilder;
}

namespace zorva::engine {

/// The engine's clocks, in seconds from the engine's creation.
///
/// The real clock runs all the time. The unscaled clock is the real clock as it was at the start of the frame. The
/// scaled clock moves by each frame's length, cut to MaximumDeltaTime, times the time scale.
class Time {
public:
    static void Describe(TypeBuilder<Time>& type);

    static constexpr double MaximumDeltaTime = 1.0 / 3;

    /// During FixedUpdate these two give the fixed step's time and length.
    static float GetTime() { return static_cast<float>(GetTimeAsDouble()); }
    static float GetDeltaTime();
    static double GetTimeAsDouble();

    static float GetUnscaledTime() { return static_cast<float>(GetUnscaledTimeAsDouble()); }
    static float GetUnscaledDeltaTime();
    static double GetUnscaledTimeAsDouble();

    /// Includes the time that the device spent asleep. Any thread may read it.
    static float GetRealtimeSinceStartup() { return static_cast<float>(GetRealtimeAsDouble()); }
    static double GetRealtimeAsDouble();

    /// 1 during the first frame.
    static int GetFrameCount();

    /// 0..100, or the setter throws. Takes effect from the next frame.
    static float GetTimeScale();
    static void SetTimeScale(float scale);

    /// 0.02 at first; at least 0.0001, or the setter throws.
    static float GetFixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);

    /// The real clock stands still until this is switched on, which is how tests and fixed-step runs have it.
    static void SetFollowsSystemClock(bool follows);
    /// Moves the real clock on without running a frame.
    static void Skip(double seconds);

private:
    friend class Engine;

    static void Reset();
    static void BeginFrame();
    /// Enters the next fixed step if one is due, else leaves fixed time.
    static bool NextFixedStep();
};

/// Which clock a wait is measured on.
enum class TimeBase { Scaled, Unscaled };

/// A moment on the scaled or the unscaled clock.
class Deadline {
public:
    Deadline() = default;
    /// That long after the start of this frame. A negative or NaN delay counts as none.
    Deadline(double delay, TimeBase base);

    bool IsReached() const;
    /// Negative while the moment lies ahead.
    double Lateness() const;
    /// Moves on by one period, counted from now if that too has passed: missed periods are not made up for.
    void Renew(double period);

private:
    double Now() const;

    double moment = 0;
    TimeBase base = TimeBase::Scaled;
};

}  // namespace zorva::engine
