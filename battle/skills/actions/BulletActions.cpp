/*
 * Builds bullets from a skill's config fields and adds them to the battle. Init stores the fields;
 * Exe gets a bullet from CreateBullet, which attaches a harm record and the source skill, then
 * initialises it and hands it over with AddBullet. Initialisation reads the harm record, so that
 * order is fixed. The plain and the per-target action finish through Launch, which also gives the
 * bullet its hit actions, while the direction bullet sets its end points and initialises itself.
 */
#include "battle/skills/actions/BulletActions.h"

#include "battle/core/ConfigRecords.h"
#include "battle/core/FieldList.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDGridManager.h"
#include "battle/skills/actions/ActionUtil.h"
#include "battle/skills/bullets/DirectionBullet.h"
#include "battle/skills/bullets/LobbedBullets.h"
#include "battle/skills/casts/SkillAction.h"
#include "battle/skills/harm/DoHarmReport.h"
#include "battle/skills/records/TDSkillHarmVo.h"

namespace zorva::battle {

void ActionCreateBullet::Init(const FieldList& param, SkillAction* /*skill*/) {
    Trace(TraceId::ActionCreateBullet_Init);
    EntityID = param.Int(1);
    if (param.size() > 2) ActionStr = param.Text(2);
}

bool ActionCreateBullet::Check() {
    Trace(TraceId::ActionCreateBullet_Check);
    return true;
}

void ActionCreateBullet::Exe(std::vector<int>& /*listTarget*/, const std::vector<TDGrid*>& listGrid,
                             SkillAction* skill) {
    Trace(TraceId::ActionCreateBullet_Exe);
    const TDGrid* cell = OwnCell(listGrid);
    if (!cell) return;
    BaseBullet& bullet = CreateBullet(skill, EntityID);
    // The target cell has to be set before Launch, because Launch initialises the bullet and puts
    // it into the battle.
    if (auto* lobbed = dynamic_cast<GridProjileBullet*>(&bullet)) lobbed->TargetGridIndex = cell->ToFixVector2();
    Launch(bullet, skill);
}

// The bullet takes over the harm record and disposes it in its own pool reset, so one record must
// not be shared between bullets.
BaseBullet& ActionCreateBullet::CreateBullet(SkillAction* skill, int baseId) {
    Trace(TraceId::ActionCreateBullet_CreateBullet, baseId);
    TDSkillHarmVo* harm = DoHarmReport::CreateBulletHarmVO(skill);
    BaseBullet& bullet = Require(CheckedCast<BaseBullet>(skill->Battle().CreateEntityOnlyNoInit(baseId)));
    bullet.harmVo = harm;
    bullet.SourceSkill = skill;
    return bullet;
}

void ActionCreateBullet::Launch(BaseBullet& bullet, SkillAction* skill) const {
    bullet.InitBulletNoHarmVo(FixVector2::Zero, skill->Caster().GridIndex.y, EntityID);
    if (!ActionStr.empty()) {
        // Only the split text is cached. ParseList appends action objects that belong to this
        // bullet, which returns them to their pools when it is reset.
        const FieldList& hitActions = TDBattleData::ParseWithCache(ActionStr, ConstValue::SplitterAdd);
        ActionUtil::ParseList(hitActions, bullet.ListFireAction, skill);
    }
    skill->Battle().AddBullet(&bullet);
}

void ActionCreateBullet::OnPoolReset() {
    Trace(TraceId::ActionCreateBullet_OnPoolReset);
    EntityID = 0;
    ActionStr = {};
    ActionBase::OnPoolReset();
}

void ActionCreateDirectionBullet::Init(const FieldList& param, SkillAction* skill) {
    Trace(TraceId::ActionCreateDirectionBullet_Init);
    // The base also stores field 2 in ActionStr. Here that field is a row offset, and since Exe
    // bypasses Launch it is never parsed as actions.
    ActionCreateBullet::Init(param, skill);
    FromOffsetY = param.Fix(2);
    ToOffsetY = param.Fix(3);
}

void ActionCreateDirectionBullet::Exe(std::vector<int>& /*listTarget*/, const std::vector<TDGrid*>& listGrid,
                                      SkillAction* skill) {
    Trace(TraceId::ActionCreateDirectionBullet_Exe);
    if (listGrid.empty()) return;
    TDBattleData& battle = Require(skill).Battle();
    // Offsets are added in grid units, before the conversion to client positions: cell (2, 1) with
    // an offset of 0.5 starts the flight at row 1.5. With a single cell, both ends lie in that
    // cell.
    const FixVector2 from = listGrid.front()->ToFixVector2() + FixVector2(Fix64::Zero, FromOffsetY);
    const FixVector2 to = listGrid.back()->ToFixVector2() + FixVector2(Fix64::Zero, ToOffsetY);

    auto* bullet = CheckedCast<DirectionBullet>(&CreateBullet(skill, EntityID));
    bullet->FromPos = battle.Grids->ServerToClientPos(from);
    bullet->ToPos = battle.Grids->ServerToClientPos(to);
    bullet->TargetParam = skill->SkillLo().targetParamAttack;
    bullet->InitBullet(bullet->harmVo, FixVector2::Zero, bullet->harmVo->bulletY, EntityID);
    battle.AddBullet(bullet);
}

void ActionCreateDirectionBullet::OnPoolReset() {
    Trace(TraceId::ActionCreateDirectionBullet_OnPoolReset);
    ActionCreateBullet::OnPoolReset();
    FromOffsetY = ToOffsetY = Fix64::Zero;
}

void ActionCreateProjileBullet::Exe(std::vector<int>& listTarget, const std::vector<TDGrid*>& /*listGrid*/,
                                    SkillAction* skill) {
    Trace(TraceId::ActionCreateProjileBullet_Exe);
    for (const int guid : listTarget) {
        // Tested before CreateBullet, so no bullet or harm record is made for a target that has
        // left.
        if (!Require(skill).Battle().GetEntity(guid)) continue;
        auto* bullet = CheckedCast<ProjileBullet>(&CreateBullet(skill, EntityID));
        bullet->harmVo->targetGuid = guid;
        Launch(*bullet, skill);
    }
}

}  // namespace zorva::battle
