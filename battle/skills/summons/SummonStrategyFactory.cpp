/*
 * Translates the range and mode numbers of a summon row into the objects that choose a position
 * and carry out an entry. An unknown number is reported by null, so callers have to check the
 * result before using it.
 */
#include "battle/skills/summons/SummonStrategyFactory.h"

#include "battle/core/BattleContext.h"
#include "battle/skills/summons/SummonRanges.h"
#include "battle/units/summon/HorizontalRange.h"
#include "battle/units/summon/SummonModes.h"

namespace zorva::battle {

ISummonRangeStrategy* SummonStrategyFactory::GetSummonRangeStrategy(int type, std::string_view rangeParam,
                                                                    BaseEntity* entity) {
    Trace(TraceId::SummonStrategyFactory_GetSummonRangeStrategy, type);
    switch (type) {
        case SummonRangeType::Horizontal: return New<HorizontalRange>(rangeParam, entity);
        // Takes no parameter: its block depends on the battle's grid alone. Like the two cases
        // below it dereferences the entity, which must not be null.
        case SummonRangeType::Range: return New<RectRange>(*entity);
        case SummonRangeType::Location: return New<LocationRange>(rangeParam, *entity);
        case SummonRangeType::CustomRange: return New<CustomRange>(rangeParam, *entity);
        default: return nullptr;
    }
}

ISummonModeStrategy* SummonStrategyFactory::GetSummonModeStrategy(int type, SubZombieEntity* entity) {
    Trace(TraceId::SummonStrategyFactory_GetSummonModeStrategy, type);
    switch (type) {
        case SummonModeType::Fly: return New<FlyMode>(entity);
        case SummonModeType::Immediately: return New<ImmediatelyMode>(entity);
        case SummonModeType::Stand: return New<StandMode>(entity);
        // NormalZombie ends up here as well, since it has no entry movement; null is thus a
        // regular answer for that mode.
        default: return nullptr;
    }
}

}  // namespace zorva::battle
