/*
 * Creates honey in two ways: a countdown drops it from the sky, and units throw it out when they
 * cast. Both take a bare entity from the battle, give it a start, a landing point and an amount,
 * and only then add it to the battle. `Init` has to run before the rest, which relies on the
 * battle pointer.
 */
#include "battle/units/collectables/CreateHoneyUtils.h"

#include <algorithm>

#include "battle/core/BattleConstants.h"
#include "battle/core/ConfigRecords.h"
#include "battle/core/FieldList.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDBattleLog.h"
#include "battle/core/XRandomUtil.h"
#include "battle/units/base/BaseEntity.h"
#include "battle/units/base/MoveEntity.h"
#include "battle/units/collectables/HoneyEntity.h"
#include "fixmath/Fix64MagicNumber.h"

namespace zorva::battle {

void CreateHoneyUtils::Init(Fix64 interval, int createNum, TDBattleData* battleState, std::string_view guideHoneyTime) {
    m_tdBattleData = &Require(battleState);
    m_suncreateinvms = interval;
    m_createNum = createNum;
    // Cleared first, so that an earlier battle's count does not survive an empty text.
    guidHoneyCount = 0;
    if (!guideHoneyTime.empty()) {
        const FieldList fields(guideHoneyTime, '_');
        guidHoneyTime = fields.Fix(0);
        guidHoneyCount = fields.Int(1);
    }
    m_nextSunCreateTime = IsGuidedDrop() ? guidHoneyTime : interval;
}

bool CreateHoneyUtils::IsGuidedDrop() const {
    return m_tdBattleData->isGuid && guidHoneyCount > 0;
}

// With "3000_2" and an interval of 10000, a guided battle drops at 3000, 6000, 9000 and then
// 19000. Adding to the countdown instead of setting it carries the overshoot: -23 becomes 9977.
// One call makes at most one drop.
void CreateHoneyUtils::Update(Fix64 deltaTime) {
    m_nextSunCreateTime -= deltaTime;
    if (m_nextSunCreateTime > Fix64::Zero) return;
    CreateHoney();
    if (IsGuidedDrop()) {
        --guidHoneyCount;
        m_nextSunCreateTime += guidHoneyTime;
    } else {
        m_nextSunCreateTime += m_suncreateinvms;
    }
}

void CreateHoneyUtils::CreateHoney() {
    using Magic = Fix64MagicNumber;
    constexpr int skyHoneyId = 1001;
    TDBattleData& battle = Require(m_tdBattleData);
    // The order of draws matters to everything that shares the generator: `x` comes first, and a
    // guided battle draws no `y`. Start and end share `x`, so the honey falls straight down.
    const Fix64 x = battle.Ramdoms->Random(Magic::AutoFallingHoneyPosMinX, Magic::AutoFallingHoneyPosMaxX);
    const Fix64 y =
        battle.isGuid ? Magic::NUMBER_N1P53 : battle.Ramdoms->Random(Magic::NUMBER_N2P5, Magic::NUMBER_N0P45);
    HoneyEntity* honey = TakeHoney(skyHoneyId);
    if (!honey) return;
    honey->Init(skyHoneyId, {x, Magic::NUMBER_2P8}, TeamType::Left, m_createNum, {x, y}, MoveType::Towards);
    battle.AddEntity(honey);
}

void CreateHoneyUtils::CreateHoney_1(BaseEntity* caster, int honeyNum, int heroId, int castIndex, int totalCount,
                                     Fix64 autoCollectTime) {
    HoneyEntity* honey = caster ? TakeHoney(heroId) : nullptr;
    if (!honey) return;
    const FixVector2 start = caster->WorldPostion + caster->BulletOffset();
    // Four honeys have a step of 0.25 and land at -0.25, +0.25, -0.5 and +0.5 from the start,
    // within the clamp. A lone one draws its side. `totalCount` must not be 0.
    const Fix64 step = Fix64::One / totalCount;
    const int side = totalCount == 1 ? m_tdBattleData->Ramdoms->Next(-1, 2) : (castIndex % 2 != 0 ? 1 : -1);
    const Fix64 x = std::clamp(start.x + step * (castIndex / 2 + 1) * side, Fix64MagicNumber::NUMBER_0P6,
                               Fix64MagicNumber::NUMBER_7P75);
    honey->Init(heroId, start, TeamType::Left, honeyNum, {x, caster->WorldPosY()}, MoveType::Projile);
    // Set after the entity is taken, since a pool reset switches automatic collection off.
    honey->AutoCollectTime = autoCollectTime;
    m_tdBattleData->AddEntity(honey);
}

HoneyEntity* CreateHoneyUtils::TakeHoney(int heroId) {
    auto* honey = CheckedCast<HoneyEntity>(Require(m_tdBattleData).CreateEntityOnlyNoInit(heroId));
    if (!honey) TDBattleLog::Warn("TDHero 表里面  id = {} 的数据里面 配置的 heroEntity 在逻辑Entity里面找不到", heroId);
    return honey;
}

}  // namespace zorva::battle
