#pragma once

#include <vector>

#include "battle/units/base/BaseObject.h"
#include "battle/units/buffs/BuffTypes.h"

namespace zorva::battle {

class BaseBuff;
class TDBattleData;
struct TDBuff;
struct TDHero;

/// One unit's buffs: decides whether a new one clears, refreshes, covers or yields to the present ones, and runs their
/// timers. Removals always wait for `Update`, and so do additions made while the timers run.
class BuffManager : public BaseObject {
public:
    void OnPoolReset() override;

    /// False when a present buff refuses the new one.
    bool CheckCanAddBuff(const TDBuff* bufflo) const;
    /// The new or refreshed buff; null when a buff of the same kind covers it.
    BaseBuff* AddBuff(const TDBuff* bufflo, int casterguid, int targetGuid, const BuffExtraParam& extra, int bulletGuid,
                      TDBattleData& tDBattleData);
    void RemoveBuff(int buffId);
    void RemoveBuffInManager(const BaseBuff& buff);
    void Update(Fix64 deltaTime);
    void OnAttack(const TDHero* casterHeroLo);

    // Traced look-ups, latest buff first. They also find removed buffs that have not been dropped yet.
    BaseBuff* FindBuffById(int id) const;
    BaseBuff* FindBuffByType(int buffType) const;
    BaseBuff* GetBuffByStateType(int stateType) const;
    std::vector<BaseBuff*> GetBuffByAttrType(int type) const;
    std::vector<BaseBuff*> GetBuffByStateTypeArr(int stateType) const;

    int BuffCount() const { return static_cast<int>(m_buffs.size()); }

    bool isCharm = false;
    bool CheckCanAttackOrMove = true;

private:
    void ClearBuff(const TDBuff& bufflo);
    void RefreshBuff(const TDBuff& bufflo, BaseBuff& buff, const BuffExtraParam& extra);
    bool MakeRoomFor(const TDBuff& bufflo);
    BaseBuff* CreateNewBuff(const TDBuff& bufflo, int casterguid, int targetGuid, const BuffExtraParam& extra,
                            int bulletGuid, TDBattleData& tDBattleData);
    void RemoveBuffByList();
    void DoRemoveBuff(BaseBuff& buff);
    void AddBuffByList();
    void ReplaceOrAdd(BaseBuff& item);
    bool CheckCanAttackOrMove1() const;
    bool* DisablingFlag(int stateType);

    std::vector<BaseBuff*> m_buffs;
    std::vector<int> m_removeBuffs;
    std::vector<BaseBuff*> m_addBuffs;
    bool m_update = false;
    bool m_hasVertigo = false;
    bool m_hasFreeze = false;
    bool m_hasElectricShock = false;
    bool m_hasConfine = false;
};

}  // namespace zorva::battle
