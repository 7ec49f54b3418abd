#pragma once

#include <string>
#include <vector>

#include "battle/units/base/BaseLivingObject.h"
#include "battle/units/buffs/BuffTypes.h"

namespace zorva::battle {

class BaseBuffCondition;
class BaseEntity;
class FieldList;
struct TDBuff;
struct TDHero;

/// The name by which `TDBuffMutex` rows clear and refuse a buff: its state type, or "16_<attribute>".
std::string BuffTagOf(const TDBuff& row);

/// One buff on one unit: its state and its timer. The unit applies the effect; its `BuffManager` holds the buff.
class BaseBuff : public BaseLivingObject {
public:
    void OnPoolReset() override;
    int UniqueID() const override { return m_buffId; }
    void SetUniqueID(int id) override { m_buffId = id; }

    /// Sets the buff up and runs its first pass.
    void Init(const TDBuff& buffLo, int casterguid, int targetguid, const BuffExtraParam& extra, int bulletGuid,
              TDBattleData& tDBattleData);
    void Update(Fix64 deltaTime) override;
    /// Runs the last pass, which reverts the effect. The manager drops the buff later.
    void Remove();
    /// Restores the tick count and ticks at once.
    void UpdateLastTime(int buffId);
    void OnAttack(const TDHero* casterHeroLo);
    void ChangeEffectValuePctExpr(Fix64 val);

    BuffLifeType GetLifeType() const;  ///< Traced.
    /// Whether this buff refuses buffs with that tag. Traced.
    bool CheckMutex(const std::string& state) const;
    const std::string& BuffTag() const { return m_buffTag; }
    int BuffId() const { return m_buffId; }
    const TDBuff* BuffLo() const { return m_tdBuff; }

    int m_buffId = 0;
    int StateType = BuffStateType::None;
    int AttrType = 0;
    Fix64 EffectValueExpr;
    Fix64 EffectValuePctExpr;
    Fix64 m_harm;
    Fix64 m_casterMaxHp;
    BaseEntity* m_caster = nullptr;
    BaseEntity* m_target = nullptr;
    BaseEntity* m_bullet = nullptr;
    bool IsRemove = false;
    bool IsNewer = false;  ///< The view has not been told of the buff yet.

private:
    void InitBuffLifeType(const FieldList& vals);
    void InitMutexBuff();
    void RunTimer(Fix64 deltaTime);
    void DoNormalBuff();

    const TDBuff* m_tdBuff = nullptr;
    int _updateTime = 0;  ///< Milliseconds between ticks.
    Fix64 m_upCompTime;   ///< Milliseconds to the next tick.
    int m_lastTimer = 0;  ///< Ticks left.
    BuffLifeType m_buffLifeType = BuffLifeType::Normal;
    std::vector<BaseBuffCondition*> m_conditionList;  ///< Owned by the arena.
    const FieldList* m_mutexBuff = nullptr;           ///< In the battle's split cache.
    std::string m_buffTag;
};

}  // namespace zorva::battle
