#pragma once

#include "fixmath/Fix64.h"

namespace zorva {

/// The named numbers of the battle's formulas. The `f` of each literal matters: 0.8f is not the number that 0.8 or
/// the text "0.8" gives, and recorded battles depend on these bits.
struct Fix64MagicNumber {
    static constexpr Fix64 GRAVITY{-9.81f};
    static constexpr Fix64 FRAME_30{1.0f / 30};
    static constexpr Fix64 NUMBER_0P01{0.01f};
    static constexpr Fix64 NUMBER_0P1{0.1f};
    static constexpr Fix64 NUMBER_0P14{0.14f};
    static constexpr Fix64 NUMBER_0P3{0.3f};
    static constexpr Fix64 NUMBER_0P6{0.6f};
    static constexpr Fix64 NUMBER_0P8{0.8f};
    static constexpr Fix64 NUMBER_1P5{1.5f};
    static constexpr Fix64 NUMBER_2P8{2.8f};
    static constexpr Fix64 NUMBER_7P75{7.75f};
    static constexpr Fix64 NUMBER_8P57{8.57f};
    static constexpr Fix64 NUMBER_N0P3{-0.3f};
    static constexpr Fix64 NUMBER_N0P45{-0.45f};
    static constexpr Fix64 NUMBER_N1P53{-1.53f};
    static constexpr Fix64 NUMBER_N2P5{-2.5f};
    static constexpr Fix64 NUMBER_N6P5{-6.5f};
    static constexpr Fix64 NegativeOne{-1};
    static constexpr Fix64 NINE{9};
    static constexpr Fix64 TEN{10};
    static constexpr Fix64 ONE_HUNDRED{100};
    static constexpr Fix64 ONE_THOUSAND{1000};
    static constexpr Fix64 AutoFallingHoneyPosMinX{4.33f};
    static constexpr Fix64 AutoFallingHoneyPosMaxX{7.2f};
};

}  // namespace zorva
