/*
 * Moves a unit along its row and strikes the living zombies it overlaps in its current cell. Init
 * reduces its skills to two rows and takes a mover; until Start is called, Move and Update do
 * nothing. Move then carries the position and the grid cell forward, and Update reads that cell to
 * find whom to strike.
 */
#include "battle/units/plants/GuardEntity.h"

#include "battle/core/ConfigRecords.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDGrid.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/TDPoolManager.h"
#include "battle/core/Trace.h"
#include "battle/skills/casts/BaseSkill.h"
#include "battle/skills/harm/DoHarmReport.h"
#include "battle/skills/records/TDSkillHarmVo.h"
#include "battle/units/attributes/AttributeType.h"
#include "battle/units/attributes/BaseAttribute.h"
#include "battle/units/base/MoveEntity.h"
#include "fixmath/Fix64MagicNumber.h"

namespace zorva::battle {

void GuardEntity::Init(int baseId, FixVector2 position, int team) {
    Trace(TraceId::GuardEntity_Init, baseId, position, team);
    BaseEntity::Init(baseId, position, team);
    // A guard never casts: it keeps only the rows of its last skill.
    for (BaseSkill* skill : m_normalSkills) {
        m_skillLo = skill->m_tdSkill;
        m_skillEffectLo = skill->m_normalSkillEffect;
        skill->Dispose();
    }
    // The skills were disposed of in the loop, so their pointers must not stay in the list.
    m_normalSkills.clear();
    m_moveEntity = Take<MoveEntity>(PoolKey::MOVE_ENTITY);
    m_moveEntity->Init(MoveType::Towards, Attributes().GetAttribute(AttributeType::MoveSpeed), this);
    m_moveEntity->m_isMoveY = false;
}

void GuardEntity::Start() {
    Trace(TraceId::GuardEntity_Start);
    m_isStart = true;
}

void GuardEntity::Move(Fix64 deltaTime) {
    Trace(TraceId::GuardEntity_Move, deltaTime);
    if (!m_isStart) return;
    TDGridManager& grid = *Battle().Grids;
    MoveEntity& movement = Movement();
    // The goal is set once, on the first move after Start: the x equal to the grid's width, in the
    // guard's own row. When the mover stops, the guard vanishes.
    if (!movement.IsStart && !movement.IsEnd)
        WalkTo(grid.ServerToClientPos(FixVector2(Fix64(grid.GridWidth), GridIndex.y)));
    if (!movement.IsMoving) return Vanish();
    movement.Move(deltaTime);
    WorldPostion = movement.WorldPostion;
    // Runs after the position has changed, because it needs both the old cell and the new one.
    // Check depends on the guard's cell being current.
    grid.UpdateGrid(this, GridIndex, grid.GetXY(WorldPostion));
}

void GuardEntity::Update(Fix64 deltaTime) {
    Trace(TraceId::GuardEntity_Update, deltaTime);
    if (m_isStart) Check();
}

void GuardEntity::Check() {
    Trace(TraceId::GuardEntity_Check);
    const TDGrid* cell = Battle().Grids->GetGridByXY(GridIndex);
    if (!cell) return;
    // By index: a strike's buff can charm the zombie out of the list.
    for (auto i = std::ssize(cell->Zombies) - 1; i >= 0; --i) {
        BaseEntity& zombie = *At(cell->Zombies, i);
        // No record is kept of zombies already struck, so one that survives is struck again in the
        // next update if it still overlaps.
        if (!zombie.IsDie && RecContains(zombie.m_boxRect)) Strike(zombie);
    }
}

void GuardEntity::Strike(BaseEntity& zombie) {
    TDSkillHarmVo* harm = TDSkillHarmVo::Take();
    harm->targetGuid = zombie.Guid;
    harm->skillLo = m_skillLo;
    harm->SetSkillEffectlo(m_skillEffectLo);
    harm->casterGuid = Guid;
    harm->casterHeroLo = m_tdHero;
    // The attack is what the zombie has left, read at the moment of the strike: one with 270
    // points gets an attack of 270.
    harm->caseterAttack = zombie.Hp();
    harm->high = Fix64MagicNumber::NUMBER_0P8;
    // Init must have found at least one skill, because the effect row is required just below.
    harm->audioId = Require(m_skillEffectLo).audioId;
    harm->bulletY = GridIndex.y;
    DoHarmReport::DoHarm(harm, TdData);
    // The record comes from a pool and goes back as soon as the harm is done.
    harm->Dispose();
}

void GuardEntity::OnPoolReset() {
    Trace(TraceId::GuardEntity_OnPoolReset);
    m_skillLo = nullptr;
    m_skillEffectLo = nullptr;
    m_isStart = false;
    BaseEntity::OnPoolReset();
}

}  // namespace zorva::battle
