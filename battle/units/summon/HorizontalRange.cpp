/*
 * Parses the band list once, at construction, and then answers each request from the caster's
 * column at that moment. The column found is paired with the caster's own row and converted to a
 * client position.
 */
#include "battle/units/summon/HorizontalRange.h"

#include "battle/core/FieldList.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/Trace.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {

HorizontalRange::HorizontalRange(std::string_view rangeParam, BaseEntity* entity) : m_entity(Require(entity)) {
    CreateBounds(rangeParam);
}

void HorizontalRange::CreateBounds(std::string_view rangeParam) {
    Trace(TraceId::HorizontalRange_CreateBounds);
    const FieldList& fields = TDBattleData::ParseWithCache(rangeParam, '_');
    // Each band ends where the one before it began, which is why the list must run from right to
    // left. With a grid width of 9, "6_8_3_5" sends columns 6 to 9 to column 8 and columns 3 to 5
    // to column 5.
    int upper = m_entity.Battle().Grids->GridWidth + 1;
    for (int i = 0; i < fields.size(); i += 2) {
        bounds.push_back({upper, fields.Int(i), fields.Int(i + 1)});
        upper = bounds.back().lower;
    }
}

FixVector2 HorizontalRange::GetSummonPos() {
    Trace(TraceId::HorizontalRange_GetSummonPos);
    const int column = GetMonsterX(static_cast<int>(m_entity.GridIndex.x));
    return m_entity.Battle().Grids->ServerToClientPos(FixVector2(Fix64(column), m_entity.GridIndex.y));
}

int HorizontalRange::GetMonsterX(int curX) const {
    Trace(TraceId::HorizontalRange_GetMonsterX, curX);
    for (const Band& band : bounds) {
        if (band.lower <= curX && curX < band.upper) return band.target;
    }
    return -1;
}

void HorizontalRange::Reset() {
    Trace(TraceId::HorizontalRange_Reset);
}

}  // namespace zorva::battle
