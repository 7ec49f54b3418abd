#pragma once

#include <cstdint>

#include "battle/core/XRandomUtil.h"

namespace zorva::battle {

/// The seat of a computer opponent, which makes no moves. It has a generator of its own, so that it never disturbs the
/// battle's draws. Owned by the battle's arena.
class AIPlayer {
public:
    explicit AIPlayer(int32_t seed) { SetSeed(seed); }

    void SetSeed(int32_t seed) { ramdomUtil.SetSeed(seed); }
    int32_t GetSeed() const { return ramdomUtil.CurSeed; }
    void Update() {}

private:
    XRandomUtil ramdomUtil;
};

}  // namespace zorva::battle
