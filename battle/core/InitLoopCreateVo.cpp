/*
 * Blanks a unit record for reuse and ranks the characters of position keys.
 */
#include "battle/core/InitLoopCreateVo.h"

#include <algorithm>

namespace zorva::battle {
namespace {

// '_', '-' and '.' rank 0, 1 and 2; other characters rank 3 plus their byte value, so '0' gets 51.
// The unsigned cast keeps high bytes from ranking negative.
int Rank(char character) {
    constexpr std::string_view belowAllOthers = "_-.";
    const size_t place = belowAllOthers.find(character);
    return static_cast<int>(place != belowAllOthers.npos ? place
                                                         : belowAllOthers.size() + static_cast<uint8_t>(character));
}

}  // namespace

void InitLoopCreateVo::OnPoolReset() {
    heroId = type = coolTime = count = 0;
    currentCoolTime = Fix64::Zero;
    attributeTable.Clear();
    row.clear();
    colunm.clear();
}

bool PositionKeyOrder::operator()(std::string_view a, std::string_view b) const {
    return std::ranges::lexicographical_compare(a, b, {}, Rank, Rank);
}

}  // namespace zorva::battle
