#pragma once

#include <vector>

#include "battle/units/plants/BasePlant.h"

namespace zorva::battle {

class ZombieEntity;

/// The shield plant: hurts its attackers back, changes an attribute of each while it attacks, and heals after a calm
/// period. Its first normal skill is never cast; it only carries the settings.
class UangEntity : public BasePlant {
public:
    void Init(int baseId, FixVector2 position, int teamType) override;
    void Update(Fix64 deltaTime) override;
    void OnDie() override;
    void OnPoolReset() override;
    void ListFields(EntityFields& fields) const override;

    void PrevHarm(BaseEntity* attacker) override;
    void Thorns(BaseEntity* attacker, Fix64 harm, TDSkillHarmVo* harmVo) override;
    void AddAttackSpecialValue(BaseEntity* entity, bool isAdd) override;
    void RemoveAllSpecialValue(BaseEntity* caster) override;

    int shieldEntityGuid = -1;  ///< Set by the skill that raises the shield.

private:
    /// The attackers in the order in which they are let go. A newcomer takes the slot freed last, even when all slots
    /// are free.
    class AttackerSlots {
    public:
        struct Slot {
            int guid;
            ZombieEntity* zombie;
            bool used;
        };

        bool Empty() const { return freeSlots.size() == slots.size(); }
        bool Contains(int guid) const;
        void Add(int guid, ZombieEntity* zombie);
        /// Visits the attackers in slot order and frees those for which `letGo` is true.
        template <class Predicate>
        void RemoveIf(Predicate letGo);
        void Clear();

    private:
        std::vector<Slot> slots;
        std::vector<std::size_t> freeSlots;
    };

    static constexpr int NoAttribute = -1;

    void ReadSettings(const BaseSkill& skill);
    void Regenerate(Fix64 deltaTime);
    void LetGoOfAttackers();
    void DisposeShieldEntity();

    Fix64 m_harmTime;                   ///< Milliseconds of calm before healing starts.
    Fix64 m_addTime;                    ///< Milliseconds between heals.
    Fix64 m_addValue;                   ///< Share of the maximum healed each time.
    Fix64 m_thornsValue;                ///< Share of the harm sent back.
    int m_attributeType = NoAttribute;  ///< The attribute of each attacker that `m_minusValue` is added to.
    Fix64 m_minusValue;

    bool m_startHarm = false;  ///< The calm period runs.
    Fix64 m_currentHarmTime;
    bool m_startAddTime = false;  ///< Healing runs.
    Fix64 m_currentAddTime;
    AttackerSlots m_currentAttackers;
    std::vector<int> specialValueEntitisGuids;
};

}  // namespace zorva::battle
