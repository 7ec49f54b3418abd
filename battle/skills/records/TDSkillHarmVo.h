#pragma once

#include <vector>

#include "battle/core/PoolObject.h"
#include "fixmath/Fix64.h"

namespace zorva::battle {

class EffectParamTable;
struct TDHero;
struct TDSkill;
struct TDSkillEffect;

/// The plain values of a hit, apart so that a reset restores them all at once.
struct HarmValues {
    const TDSkillEffect* skillEffectlo = nullptr;  ///< Written through SetSkillEffectlo.
    const TDSkill* skillLo = nullptr;
    Fix64 caseterAttack;
    Fix64 defence;  ///< Only the returning bullet fills it.
    Fix64 harmPct;  ///< The target's harm-taken modifier.
    int targetGuid = -1;
    int casterGuid = -1;
    const TDHero* casterHeroLo = nullptr;
    int parentGuid = -1;  ///< The unit a bullet starts from; -1 is the caster.
    int bulletGuid = -1;
    int createHoney = 0;
    int heroId = 0;  ///< The honey unit to create; below 1 the honey goes straight to the player.
    int hitCount = 0;
    const EffectParamTable* effectParams = nullptr;
    int gridX = 0;
    int gridY = 0;
    int attackType = 0;  ///< Entity type of the attacking side; splash reaches the other one.
    Fix64 high;          ///< Arc height of a lobbed bullet.
    int audioId = 0;
    int hitEffectID = 0;  ///< Replaces the effect row's hit effect unless 0.
    bool isSkipLastInjuredCheck = false;
    Fix64 bulletY;
    int casterHeroBaseId = -1;
    int targetHeroBaseId = -1;
};

/// One hit on one target: all that the hit needs after the moment of casting.
/// Pooled; owned by an effect record or by the bullet that carries it.
class TDSkillHarmVo final : public PoolObject, public HarmValues {
public:
    static TDSkillHarmVo* Take();
    /// A pooled copy that is not tied to the source's bullet: parent, bullet guid and hit effect start afresh.
    static TDSkillHarmVo* Clone(const TDSkillHarmVo& source);

    void SetSkillEffectlo(const TDSkillEffect* effect);
    void SetSkipLastInjuredCheck();

    void OnPoolReset() override;

    std::vector<int> buffIds;  ///< The buffs that won their roll.
};

}  // namespace zorva::battle
