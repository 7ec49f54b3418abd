#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "battle/core/InitLoopCreateVo.h"
#include "battle/units/base/BaseObject.h"
#include "fixmath/FixVector2.h"

namespace zorva::battle {

class BaseBullet;
class BaseEntity;
class FormicinaeEntity;
class TDBattleData;
class TDSkillHarmVo;
struct TDHero;
struct TDHeroAttribute;

/// Makes every unit and bullet of a battle: finds the config row of an id, takes an object of the row's class from the
/// pools, sets it up and adds it to the battle. One per battle state. An id without rows is logged and gives null.
class EntityCreator final : public BaseObject {
public:
    /// Decides where the unit's attributes come from. The numbers are traced.
    enum class CreateType : int32_t { Normal = 1, Initial = 2, Loop = 3 };

    void Init(TDBattleData& battle);

    /// Places the level's initial units, tells the referee its targets and lists the repeating entries in `creators`.
    void CreateInitEntity(const InitEntityMap& initialUnits, LoopCreatorMap& creators);
    /// One repetition, on the first free cell of a random row; null when the row is full.
    BaseEntity* CreateLoopEntity(const InitLoopCreateVo& creator);
    /// `guid` only enters the trace: a unit takes its guid in its own set-up.
    BaseEntity* Create(int32_t baseId, FixVector2 position, int32_t teamType, CreateType createType, int32_t guid);
    /// A pooled object that is bound to the battle, but neither set up nor added.
    BaseEntity* CreateEntity(int32_t baseId, int32_t teamType);
    FormicinaeEntity* CreateFormicinaeEntity(int32_t baseId, FixVector2 position, int32_t teamType,
                                             std::optional<std::string_view> normalAnimation);
    BaseBullet* CreateBullet(int32_t entityId, TDSkillHarmVo& harm);
    /// The zombie team looks among the monsters first, every other team among the heroes.
    const TDHeroAttribute* GetTDHeroAttribute(int32_t baseId, int32_t teamType);

    void Dispose() override;
    void OnPoolReset() override;

private:
    static const TDHero* FindHero(int32_t baseId, int32_t teamType);
    void InitAndAdd(BaseEntity& unit, int32_t baseId, FixVector2 position, int32_t teamType);

    TDBattleData* battleData = nullptr;
};

}  // namespace zorva::battle
