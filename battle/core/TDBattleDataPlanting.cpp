// The battle state's planting check and its statistics.

#include <algorithm>

#include "base/Numbers.h"
#include "base/Value.h"
#include "battle/core/PlantCooling.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDBattleInitReport.h"
#include "battle/core/TDDataManager.h"
#include "battle/core/TaskCommandManager.h"
#include "battle/core/report/VerifyData.h"
#include "battle/units/attributes/AttributeType.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {
namespace {

// A missing table and a missing attribute both mean no discount.
int32_t DiscountOf(const AttributeTable* attributes) {
    const Fix64* discount = attributes ? attributes->Find(AttributeType::USE_SUN_LOWER) : nullptr;
    return discount ? static_cast<int32_t>(*discount) : 0;
}

/// `discount` and the plan's rise are percentages. Rounds up; products wrap, and a discount over 100 pays the player.
int32_t HoneyCost(int32_t basePrice, int32_t discount, const TDPlannumber* plan) {
    // Multiplies everything before the single division, so rounding happens once. A price of 25
    // with discount 10 gives 25 * 90 = 2250, then (2250 + 99) / 100 = 23. With a rise of 150 it
    // becomes 337500, then (337500 + 9999) / 10000 = 34.
    const int32_t discounted = WrappingMultiply(basePrice, WrappingSubtract(100, discount));
    const int32_t scaled = plan ? WrappingMultiply(discounted, plan->rise) : discounted;
    const int32_t scale = plan ? 100 * 100 : 100;
    return WrappingAdd(scaled, scale - 1) / scale;
}

bool SpendsUses(const TDHeroAttribute& kind) {
    // Both ends are included, so this relies on the numeric order of `EntitySubType`: a value
    // added between the two would spend uses as well.
    return kind.subType >= EntitySubType::FrostTrap && kind.subType <= EntitySubType::AmanitaEntity;
}

bool IsBoss(int32_t subType) {
    return subType == EntitySubType::Small_boss || subType == EntitySubType::BigBoss;
}

TablePtr TableByHero(const OrderedMap<int32_t, float>& sums) {
    TablePtr table = MakeTable();
    for (const auto& [heroId, sum] : sums) table->Set(std::to_string(heroId), sum);
    return table;
}

}  // namespace

void TDBattleData::EmbattlCoolTimeReset() {
    if (embattledWaitPattern == 1 && m_leveldata->whetherFirstMs == 1) cooling->ApplyFirstCooling();
}

bool TDBattleData::GetPlantCoolVoCountEnough(int32_t heroId) const {
    const PlantCoolVo* record = cooling->Find(heroId);
    // A hero without a record counts as having no uses left.
    return record && record->count > 0;
}

void TDBattleData::MinusPlantCoolVoCount(int32_t heroId) {
    PlantCoolVo* record = cooling->Find(heroId);
    if (!record) return;
    // There is no lower bound here. `CheckPlayerCmdCanPlant` keeps the count from going negative
    // by testing `GetPlantCoolVoCountEnough` first.
    --record->count;
    TaskCommandManager::MinuseBigSkillCount(heroId, this);
}

int32_t TDBattleData::GetPlantCount(int32_t heroId) const {
    const auto found = plantCreateCounts.find(heroId);
    return found == plantCreateCounts.end() ? 0 : found->second;
}

// Does more than check: on success it also takes the honey, raises the plant count and starts the
// cooling. Every test comes before the first change, so a refusal leaves the battle as it was and
// `useCount` at 0. When several reasons apply, the order of the tests decides which code is
// returned.
int32_t TDBattleData::CheckPlayerCmdCanPlant(int32_t x, int32_t y, int32_t heroID, int32_t& useCount) {
    using namespace ResultCode;
    useCount = 0;
    if (cooling->CheckIsCooling(heroID)) return Result_15;
    const TDHero* hero = Tables().getBaseDataLONoLog<TDHero>(heroID);
    if (!hero) return Result_PlantError;
    if (isGuid && heroID != ConstValue::HornetsId && CheckHasNoInitPlant(x, y)) return Result_9;
    const TDHeroAttribute& kind = Require(Tables().getBaseDataLONoLog<TDHeroAttribute>(hero->tdHeroAttributeId));
    if (SpendsUses(kind) && !GetPlantCoolVoCountEnough(heroID)) return Result_16;

    const int32_t planted = GetPlantCount(heroID);
    // The first plant of a hero has no plan row and costs the discounted base price. Later ones
    // look up their rise by the number already planted and the group.
    const auto* plan = planted == 0 ? nullptr : Tables().getSingleBaseDataByAttr<TDPlannumber>(planted, kind.group);
    const int32_t cost = HoneyCost(kind.setUseSun, DiscountOf(GetHeroAttribue(heroID)), plan);
    if (HoneyNum < cost) return Result_10;
    if (!CheckCanPlant(heroID)) return Result_11;
    if (initReport->m_tdPattern && !initReport->m_tdPattern->Contains(x, y)) return Result_12;
    const TDGrid* cell = Grids->GetGridByXYForBattleMgr(x, y);
    if (!cell) return Result_13;
    if (!cell->CanPlant()) return Result_9;

    useCount = cost;
    MinusHoney(cost);
    // Capping the count keeps the next lookup on the last row. With a `maxCount` of 5, planting at
    // 5 stores min(6, 5) = 5, so the price stops rising. Without a row the count grows freely.
    SetPlantCount(heroID, plan ? std::min(planted + 1, plan->maxCount) : planted + 1);
    cooling->SetPlantCool(heroID);
    if (SpendsUses(kind)) MinusPlantCoolVoCount(heroID);
    return Result_0;
}

void TDBattleData::AddAttack(Fix64 value, int32_t baseId, int32_t targetSubType) {
    // In this level type only damage to bosses is counted.
    if (Require(m_leveldata).type == level1_4 && !IsBoss(targetSubType)) return;
    // Adds only to heroes already listed in `plantAttack`; other ids are ignored.
    if (float* sum = plantAttack.Find(baseId)) *sum += static_cast<float>(value);
}

void TDBattleData::AddDefends(Fix64 value, int32_t baseId) {
    if (float* sum = plantdefends.Find(baseId)) *sum += static_cast<float>(value);
}

void TDBattleData::AddBossHp(BaseEntity* entity, Fix64 changeValue) {
    // The sum is kept as a negative number, since damage arrives as a negative change.
    if (!m_verifyData || !entity || m_verifyData->scoreType != CopyZonesScoreType::BOSS_BLOOD_LOSS) return;
    Fix64& loss = m_verifyData->bossBloodLoss;
    if (entity->SubType() == EntitySubType::BigBoss) {
        // The change that passes the total still counts in full; the next one clamps the sum.
        const Fix64 wholeLoss = -entity->TotalHp();
        // With a total of 1000 and a loss of -900, a change of -300 gives -1200, and the next call
        // sets it to -1000.
        loss = loss < 0 && loss <= wholeLoss ? wholeLoss : loss + changeValue;
    } else if (entity->SubType() == EntitySubType::Small_boss) {
        // Damage counts up to the hit points the boss holds at the time of the call: at 50, a
        // change of -80 adds -50, and one of -30 adds -30.
        loss += -changeValue > entity->Hp() ? -entity->Hp() : changeValue;
    }
}

Value TDBattleData::GetAttackAndDefendsValues() const {
    const TablePtr order = MakeTable();
    // Numbers the heroes from "1" in the iteration order of `plantAttack`, so the order can be
    // read apart from the tables keyed by id. If 7 comes before 3, the result is "1" = 7, "2" = 3.
    for (const auto& [heroId, sum] : plantAttack) order->Set(std::to_string(order->size() + 1), heroId);
    return MakeList({TableByHero(plantAttack), TableByHero(plantdefends), order});
}

}  // namespace zorva::battle
