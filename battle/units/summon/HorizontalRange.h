#pragma once

#include <string_view>
#include <vector>

#include "battle/skills/summons/ISummonRangeStrategy.h"

namespace zorva::battle {

class BaseEntity;

/// Places summons in the caster's row, in a column that depends on the band of columns in which the caster stands.
class HorizontalRange : public ISummonRangeStrategy {
public:
    /// `rangeParam` lists pairs of a band's lowest column and its target column, rightmost band first.
    HorizontalRange(std::string_view rangeParam, BaseEntity* entity);

    FixVector2 GetSummonPos() override;
    void Reset() override;

private:
    struct Band {
        int upper;  ///< Exclusive.
        int lower;
        int target;
    };

    void CreateBounds(std::string_view rangeParam);
    /// -1 outside all bands.
    int GetMonsterX(int curX) const;

    BaseEntity& m_entity;
    std::vector<Band> bounds;
};

}  // namespace zorva::battle
