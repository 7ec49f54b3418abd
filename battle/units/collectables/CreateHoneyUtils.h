#pragma once

#include <string_view>

#include "fixmath/Fix64.h"

namespace zorva::battle {

class BaseEntity;
class HoneyEntity;
class TDBattleData;

/// Makes a battle's honey: the timed drops from the sky and the honey that units throw out. Owned by the battle state.
class CreateHoneyUtils {
public:
    /// `guideHoneyTime` is empty or "<interval>_<count>", the first drops of a guided battle.
    void Init(Fix64 interval, int createNum, TDBattleData* battleState, std::string_view guideHoneyTime);
    void Update(Fix64 deltaTime);
    /// One drop from the sky.
    void CreateHoney();
    /// Throws one of the `totalCount` honeys of a cast; they fan out left and right. Nothing without a caster.
    void CreateHoney_1(BaseEntity* caster, int honeyNum, int heroId, int castIndex, int totalCount,
                       Fix64 autoCollectTime);

private:
    HoneyEntity* TakeHoney(int heroId);
    bool IsGuidedDrop() const;

    TDBattleData* m_tdBattleData = nullptr;
    Fix64 m_suncreateinvms;
    Fix64 m_nextSunCreateTime;
    int m_createNum = 0;
    Fix64 guidHoneyTime;
    int guidHoneyCount = 0;
};

}  // namespace zorva::battle
