#pragma once

namespace zorva::battle {

/// Where a unit stands (on the ground, in the air, ...). Tables give the codes 100 to 105; the battle compares bits.
namespace AttackPosType {

constexpr int Pos_100 = 100;
constexpr int Pos_101 = 101;
constexpr int Pos_102 = 102;
constexpr int Pos_103 = 103;
constexpr int Pos_104 = 104;
constexpr int Pos_105 = 105;

constexpr int POSB_100 = 1;
constexpr int POSB_101 = 2;
constexpr int POSB_102 = 4;
constexpr int POSB_103 = 8;
constexpr int POSB_104 = 16;
constexpr int POSB_105 = 512;  ///< As a skill's position set: any position.

/// A configured position code and the bit that stands for it.
struct PosBit {
    int code;
    int bit;
};

/// The configured codes and their bits; 0 counts as 100.
inline constexpr PosBit POS_TRANS[]{{0, POSB_100},       {Pos_100, POSB_100}, {Pos_101, POSB_101}, {Pos_102, POSB_102},
                                    {Pos_103, POSB_103}, {Pos_104, POSB_104}, {Pos_105, POSB_105}};

/// The bit of a code in POS_TRANS. Throws for any other code.
int PosTrans(int code);

constexpr bool Reaches(int posTypes, int posBit) {
    return posTypes == POSB_105 || (posTypes & posBit) != 0;
}

}  // namespace AttackPosType

}  // namespace zorva::battle
