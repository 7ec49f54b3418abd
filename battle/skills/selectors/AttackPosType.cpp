#include "battle/skills/selectors/AttackPosType.h"

#include "base/Errors.h"

namespace zorva::battle {

int AttackPosType::PosTrans(int code) {
    switch (code) {
        case 0:
        case Pos_100: return POSB_100;
        case Pos_101: return POSB_101;
        case Pos_102: return POSB_102;
        case Pos_103: return POSB_103;
        case Pos_104: return POSB_104;
        case Pos_105: return POSB_105;
        default: Throw<KeyError>("Unknown position type {}", code);
    }
}

}  // namespace zorva::battle
