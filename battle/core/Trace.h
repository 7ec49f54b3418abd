#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "battle/core/TraceId.h"

namespace zorva::battle {

class ILockStepLog;

/// The running trace of one battle. It rests in the battle's context and is moved into the thread while that
/// battle is current, so that a trace point costs one addition.
struct TraceState {
    uint64_t checksum = 0;
    /// Also told of every trace point. Null unless the battle is being debugged.
    ILockStepLog* debugLog = nullptr;
    bool isRunning = false;
};

/// The lock-step trace of the thread's current battle: a wrapping sum over all trace points, which the client writes
/// into its report and the verifier computes again.
class FSPDebuger {
public:
    /// Starts the checksum at 0, also when a trace is running.
    static void BeginTrack();
    static void EndTrack();
    static void EnterTrackFrame(int32_t frameIndex);
    static void SaveTrack();
    static void LogMsg(std::string_view msg);
    /// -1 while no trace runs.
    static int64_t GetCheckSum() { return ms_log.isRunning ? static_cast<int64_t>(ms_log.checksum) : -1; }

    template <class... Args>
    static void LogTrack(uint16_t hashId, Args... args) {
        // What is added while no trace runs is never seen: BeginTrack starts from 0.
        ms_log.checksum += (uint64_t{hashId} + ... + static_cast<uint64_t>(args));
        if (ms_log.debugLog) [[unlikely]] {
            TellDebugLog(hashId, std::array<int64_t, sizeof...(Args)>{args...});
        }
    }

private:
    friend class BattleContext;
    friend class BattleScope;

    [[gnu::cold]] static void TellDebugLog(uint16_t hashId, std::span<const int64_t> args);

    static inline constinit thread_local TraceState ms_log{};
};

/// What a value adds to the checksum: integers and enumerations themselves, fixed-point numbers and vectors their
/// `Checksum`.
template <class T>
constexpr int64_t TraceValue(const T& value) {
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<int64_t>(value);
    } else {
        return value.Checksum();
    }
}

/// A trace point. Every call counts, so a function that traces must never be cached, hoisted or called for a log.
template <class... Args>
inline void Trace(TraceId id, const Args&... args) {
    static_assert(sizeof...(Args) <= 6, "a trace point has at most six arguments");
    FSPDebuger::LogTrack(static_cast<uint16_t>(id), TraceValue(args)...);
}

}  // namespace zorva::battle
