#pragma once

#include <vector>

#include "engine/anim/tween/Tween.h"

namespace zorva::engine {

/// The engine service that keeps tweens until they are killed, and moves them in the order they were made.
class TweenRunner {
public:
    TweenRunner();

    /// It first moves in the next pass.
    void Add(TweenPtr tween) { tweens.push_back(std::move(tween)); }
    /// Those that are alive and in no sequence.
    std::vector<TweenPtr> GetTweens() const;

    /// Multiplies the speed of all tweens.
    float timeScale = 1;

private:
    static bool IsFinishedWith(const TweenPtr& tween) { return tween->isKilled || tween->isInSequence; }
    void Run(UpdateType pass);
    void Sweep();

    std::vector<TweenPtr> tweens;
};

}  // namespace zorva::engine
