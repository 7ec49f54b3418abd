#pragma once

#include <string_view>

namespace zorva::battle {

class BaseEntity;
class BaseSkill;
class SelectorInfo;
class TDBattleData;
struct TDSkill;
class UnitList;

/// The ready-made selections. Those that return a SelectorInfo take it from the pool for the caller, and do not run it.
namespace AttackSelector {

/// The selection of the text, or with an empty text that of the skill's target type.
SelectorInfo* Selector(BaseEntity* caster, std::string_view targetParam, const BaseSkill* skill);
/// The same by the columns of a skill row.
SelectorInfo* Selector(BaseEntity* caster, std::string_view targetParam, const TDSkill& row);

/// Along the caster's row, lowest x first.
SelectorInfo* Selector_Normal(BaseEntity* caster, int targetDis, int selectCount, int dir, int checkSide,
                              int posTypeAry);
/// Along the caster's column.
SelectorInfo* Select_UpDownType(BaseEntity* caster, int targetDis, int selectCount, int dir, int checkSide,
                                int posTypeAry);
/// In a rectangle around the caster, without the caster.
SelectorInfo* Select_All(BaseEntity* caster, int xtargetDis, int ytargetDis, int selectCount, int checkSide,
                         int posTypeAry);
SelectorInfo* Select_Updown_Right(BaseEntity* caster, int xtargetDis, int ytargetDis, int selectCount, int checkSide,
                                  int posTypeAry);
SelectorInfo* Select_Updown_Left(BaseEntity* caster, int xtargetDis, int ytargetDis, int selectCount, int checkSide,
                                 int posTypeAry);
/// Every unit of the target side. The side is fixed now: a later charm does not change it.
SelectorInfo* Select_All1(BaseEntity* caster, int checkSide, int posTypeAry);

/// The side that a unit selects: EntityType::Plant or EntityType::Zombie.
int GetTargetEntitiesType(int type, bool isCharming, int checkSide);
int GetTargetEntitiesType(const BaseEntity& source, int checkSide);

// The one-shot selections return the battle's scratch list, which is valid until the next of them.

/// The caster's cell and its four neighbours.
UnitList& Select_Cross(BaseEntity* caster, int checkSide, int posTypeAry);
/// The splash behind a hit. The unit that was hit, `source`, is left out only after the count was applied.
UnitList& SpurtingSelector(int attackType, int gridX, int gridY, int xCount, int yCount, BaseEntity* source,
                           TDBattleData& battle, int posAry, int count);
/// The explosion around a hit, which reaches every position.
UnitList& BoomSelector(int attackType, int gridX, int gridY, int xCount, BaseEntity* source, TDBattleData& battle,
                       int count);

}  // namespace AttackSelector

}  // namespace zorva::battle
