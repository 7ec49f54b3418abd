#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "base/Callback.h"

namespace zorva {

/// The name of a motion is also the name of the clip that plays it.
enum class SiegeMotionType {
    stand,
    attack,
    run,
    die,
    win,
    Standup,
    hit,
    attack01,
    attack02,
    attack03,
    readyIn,
    readyOut
};
inline constexpr size_t SiegeMotionCount = 12;

void RegisterSiegeMotionType();

/// Throws for a number that is no motion.
std::string_view MotionName(SiegeMotionType motion);
std::optional<SiegeMotionType> FindMotion(std::string_view clipName);
/// Throws for a name that is no motion's.
SiegeMotionType ParseMotion(std::string_view clipName);
bool IsAttackMotion(SiegeMotionType motion);

/// What the scripts want called when their owner enters and leaves each motion.
class MotionCallbacks {
public:
    void SetIn(SiegeMotionType motion, Callback callback) { At(_onMotionIn, static_cast<int>(motion)) = callback; }
    void SetOut(SiegeMotionType motion, Callback callback) { At(_onMotionOut, static_cast<int>(motion)) = callback; }
    void Clear() { *this = {}; }

    /// Out before in; nothing when the motion stays the same.
    template <class... Args>
    void ReportChange(std::optional<SiegeMotionType> from, SiegeMotionType to, const Args&... args) const {
        if (from == to) return;
        if (from && _onMotionOut[static_cast<size_t>(*from)]) _onMotionOut[static_cast<size_t>(*from)](args...);
        if (const Callback& entered = At(_onMotionIn, static_cast<int>(to))) entered(args...);
    }

private:
    std::array<Callback, SiegeMotionCount> _onMotionIn;
    std::array<Callback, SiegeMotionCount> _onMotionOut;
};

}  // namespace zorva
