#pragma once

#include <variant>
#include <vector>

#include "battle/units/injury/BaseInjuredState.h"

namespace zorva::battle {

class ZombieEntity;

/// Moves an attribute's effective value to a target value when a zombie enters a stage.
struct AttributeEvent {
    void DoTrigger(ZombieEntity& entity) const;

    int m_type;
    Fix64 m_targetVal;
};

/// Changes a zombie's sub-type when it enters a stage.
struct SubTypeEvent {
    void DoTrigger(ZombieEntity& entity) const;

    int m_subType;
};

using InjuredEvent = std::variant<AttributeEvent, SubTypeEvent>;

/// One configured stage of a zombie or an obstacle.
struct ZombieInjuredVal {
    Fix64 ratio;
    int monsterType = 0;
    Fix64 time;  ///< Milliseconds of stun.
    std::vector<InjuredEvent> eventList;
};

/// The stages of plants and shields, which only change the look and go back when the unit heals.
class PlantInjuredState : public BaseInjuredState {
public:
    void InitInjuredState(const TDHeroAttribute& attr, BaseEntity& entity) override;
    void Reset() override;

private:
    void ParseValue(const std::string& injuredValue) override;
    void ChangeInjure(int injure) override;

    BaseEntity* m_entity = nullptr;
};

/// The stages of obstacles. They never go back, and the lowest band is never entered.
class ObstacleInjuredState : public BaseInjuredState {
public:
    void InitInjuredState(const TDHeroAttribute& attr, BaseEntity& entity) override;
    void Reset() override;

private:
    void ParseValue(const std::string& injuredValue) override;
    void ChangeInjure(int injure) override;

    BaseEntity* m_entity = nullptr;
    std::vector<ZombieInjuredVal> m_injuredValList;
};

/// The stages of zombies. Each stuns, sets the armour class and fires its events; skipped stages do none of that.
class ZombieInjuredState : public BaseInjuredState {
public:
    void InitInjuredState(const TDHeroAttribute& attr, BaseEntity& entity) override;
    void Update(Fix64 detalTime) override;
    void Reset() override;
    Fix64 CheckInjuredHp(Fix64 hp) override;
    Fix64 CheckFatal(Fix64 hp) override;

private:
    void ParseValue(const std::string& injuredValue) override;
    void ChangeInjure(int injure) override;

    ZombieEntity* m_entity = nullptr;
    Fix64 m_injuredTime;
    std::vector<ZombieInjuredVal> m_injuredValList;
    Fix64 m_lastInjuredHp;
    int m_originMonsterType = 0;
};

}  // namespace zorva::battle
