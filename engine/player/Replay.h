#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "engine/player/ReplayScript.h"

namespace zorva::engine {

/// Plays the steps of an input file in order, on the engine's real clock. Owned by the player.
class Replay {
public:
    /// Times count from now. `onGameTime` says that the real clock is the game's, which a fixed step moves, so that
    /// a failed wait can say which clock its limit counted.
    explicit Replay(std::vector<ReplayStep> steps, bool onGameTime = false);

    /// Runs the steps that are due; call it between frames. Throws, naming the line, when a step fails.
    void Advance();

    bool IsFinished() const { return next == steps.size(); }
    /// Whether a step is waiting for an object, which may take real time to come or to be uncovered.
    bool IsWaiting() const;

private:
    struct DragPath {
        Vector2 from;
        Vector2 to;
        bool hasArrived = false;
    };

    /// These give false while the step needs further frames.
    bool Run(const ReplayStep& step);
    bool RunClick(const ReplayStep& step);
    bool RunDrag(const ReplayStep& step);
    bool RunWait(const ReplayStep& step, bool wantsPresent);
    bool RunWaitText(const ReplayStep& step);

    double SecondsInStep() const;
    std::string ClockOfWait() const;

    std::vector<ReplayStep> steps;
    bool onGameTime;
    size_t next = 0;
    double timeZero;
    /// When the next step began, once it has.
    std::optional<double> stepStart;
    /// The same on the wall clock.
    std::chrono::steady_clock::time_point stepStartOnWall;
    std::optional<DragPath> drag;
};

}  // namespace zorva::engine
