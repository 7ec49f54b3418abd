#pragma once

#include "base/Value.h"

namespace zorva {

/// The state of the siege as a whole. The scripts own it.
struct SiegeBattleData {
    static void Describe(TypeBuilder<SiegeBattleData>& type);

    /// The unit of every attack distance.
    static inline float gridSizeY = 0;
    /// Without it troops and soldiers decide nothing, and bullets park.
    static inline bool isBattling = false;

    // Only kept for the scripts.
    static inline float gridSizeX = 0;
    static inline ListPtr defendList = MakeList();
    static inline ListPtr attackList = MakeList();
};

}  // namespace zorva
