/*
 * Carries a shield from its entry on the grid to its reuse. `Init` prepares injury stages, height
 * and grid entry, `SetShiledData` supplies the hit points, and `Update` turns their loss into
 * removal. `OnPoolReset` makes the next shield start with a fresh attribute table.
 */
#include "battle/units/plants/ShieldEntity.h"

#include <utility>

#include "battle/core/BattleConstants.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/Trace.h"
#include "battle/units/attributes/AttributeType.h"
#include "battle/units/attributes/BaseAttribute.h"

namespace zorva::battle {

void ShieldEntity::Init(int baseId, FixVector2 position, int teamType) {
    Trace(TraceId::ShieldEntity_Init, baseId, position, teamType);
    BaseEntity::Init(baseId, position, teamType);
    m_injuredState = &injuryStages;
    injuryStages.InitInjuredState(Require(m_tDHeroAttribute), *this);
    GridSizeY = SubType() == EntitySubType::Shield_Wall ? TDCommonDef::GRID_ROW_CNT : 1;
    Battle().Grids->AddEntity(this);
    ShowInView();
}

void ShieldEntity::SetShiledData(Fix64 shieldValue) {
    Trace(TraceId::ShieldEntity_SetShiledData, shieldValue);
    // `exchange` returns the old flag, so only the first call after a reset builds the table;
    // later calls go through `UpdateAttribute`.
    if (std::exchange(m_isInitAttribute, true)) {
        UpdateAttribute(AttributeType::HP, shieldValue);
    } else {
        const AttributeTable attributes = {{AttributeType::HP, shieldValue},
                                           {AttributeType::Attack_Interval, Fix64::Zero}};
        Attributes().Init(&attributes, true);
        ShowMaxHp();
    }
    UpdateInjuryStage();
}

void ShieldEntity::Update(Fix64 deltaTime) {
    Trace(TraceId::ShieldEntity_Update, deltaTime);
    if (m_isClientRemove) return Vanish();
    // Once `RemoveState` is true it stays so: later hit points can't revive the shield.
    if (!RemoveState) RemoveState = IsDie = Attributes().isDie();
}

void ShieldEntity::OnPoolReset() {
    Trace(TraceId::ShieldEntity_OnPoolReset);
    parentBaseId = -1;
    m_isInitAttribute = false;
    BaseEntity::OnPoolReset();
}

}  // namespace zorva::battle
