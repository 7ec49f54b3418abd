/*
 * Runs three casts that differ in how they pick targets and what they leave behind. The first
 * checks for a target before it builds any record. The chain skill takes the base selection, grows
 * targetlist by jumps from its front unit and only then builds its records from the effect. The
 * last one builds its records first and then places an extra unit at its front target.
 */
#include "battle/skills/plants/MothSkills.h"

#include <algorithm>

#include "battle/core/TDBattleData.h"
#include "battle/core/TDDataManager.h"
#include "battle/core/Trace.h"
#include "battle/skills/effects/EffectParamTable.h"
#include "battle/skills/records/TDSkillDataVo.h"
#include "battle/skills/selectors/SelectorSteps.h"
#include "battle/units/attributes/BaseAttribute.h"
#include "battle/units/plants/PlantKinds.h"

namespace zorva::battle {

bool MothSkill::StartSkill(int targetGuid) {
    Trace(TraceId::MothSkill_StartSkill, targetGuid);
    if (!m_tdSkill) return false;
    if (targetGuid != -1) target = targetGuid;
    m_useCount = 1;
    DisposeSkillData();
    // True means that the cast did not start. Leaving here comes before UseSkill, so no new record
    // is built and no timeline runs.
    if (CheckSelectTarget()) return true;
    m_skillDataVo = UseSkill(m_normalSkillEffect);
    if (!m_skillDataVo) return false;  // Counts as a cast, and so costs the cool-down.
    if (!m_skillDataVo->fireFail) BeginTimeline();
    // A failed fire reports true as well and gets no timeline; otherwise the timeline is already
    // running when false is returned.
    return m_skillDataVo->fireFail;
}

void LightningMothSkill::OnPoolReset() {
    Trace(TraceId::LightningMothSkill_OnPoolReset);
    m_strSelectGUID.clear();
    BaseSkill::OnPoolReset();
}

TDSkillDataVo* LightningMothSkill::UseSkill(const TDSkillEffect* effectLo) {
    Trace(TraceId::LightningMothSkill_UseSkill);
    if (!effectLo || !m_caster) return nullptr;
    SelectTarget();
    const FieldList* chain = FindEffectParam(m_effectParams, EffectParamParseType::Chain);
    if (chain && !targetlist.empty()) ExtendChain(*chain);

    // Built after the chain has grown, so that the jumps are included: caster 7 with targets 12
    // and 15 gives "7_12_15".
    m_strSelectGUID = std::to_string(m_caster->Guid);
    for (const int guid : targetlist) m_strSelectGUID.append("_").append(std::to_string(guid));
    return CreateRecords(effectLo);
}

// The parameter is 22_skillId_maxTargets_perJump; that skill's row gives the reach of a jump.
void LightningMothSkill::ExtendChain(const FieldList& chain) {
    const TDSkill& jump = Require(Tables().getSingleBaseDataByAttr<TDSkill>(chain.Int(1)));
    const int maxTargets = chain.Int(2);
    const int perJump = chain.Int(3);
    BaseEntity* centre = Battle().GetEntity(targetlist.front());
    if (!centre) return;
    // Seeded with the front target, so that the chain cannot come back to where it began.
    tmpGuidList.assign(1, centre->Guid);

    // With one target to start from, maxTargets 4 and perJump 2, the first jump adds two units and
    // the second adds one, which fills the list.
    for (int jumps = 1; jumps < maxTargets; ++jumps) {
        FindCandidates(*centre, jump);
        int struck = 0;
        for (BaseEntity* candidate : oneLoopList) {
            if (std::ranges::find(tmpGuidList, candidate->Guid) != tmpGuidList.end()) continue;
            tmpGuidList.push_back(candidate->Guid);
            targetlist.push_back(candidate->Guid);
            // The last unit struck becomes the centre of the next jump; the candidates of this
            // jump are already fixed.
            centre = candidate;
            if (std::ssize(targetlist) >= maxTargets) return;
            if (++struck >= perJump) break;
        }
        // A jump that strikes nobody new would find the same candidates again, so the chain ends
        // short of its maximum.
        if (struck == 0) return;
    }
}

void LightningMothSkill::FindCandidates(BaseEntity& centre, const TDSkill& jump) {
    oneLoopList.clear();
    listGrid.clear();
    // The cells around the centre are collected first, then their zombies, which are narrowed by
    // position and by leaving out the centre itself.
    GridSelect::Exe(*Battle().Grids, listGrid,
                    {static_cast<int>(centre.GridIndex.x), static_cast<int>(centre.GridIndex.y), jump.xdis,
                     GridDirection::Both, jump.ydis, GridDirection::Both});
    EntitySelectType::Exe(listGrid, oneLoopList, EntityType::Zombie);
    EntitySelectPosType::Exe(oneLoopList, jump.posTypes);
    EntitySelectIgnoreSelf::Exe(oneLoopList, &centre);
}

void LightningMothBigSkill::OnPoolReset() {
    Trace(TraceId::LightningMothBigSkill_OnPoolReset);
    BaseSkill::OnPoolReset();
}

TDSkillDataVo* LightningMothBigSkill::UseSkill(const TDSkillEffect* effectLo) {
    Trace(TraceId::LightningMothBigSkill_UseSkill);
    if (!effectLo || !m_caster) return nullptr;
    SelectTarget();
    TDSkillDataVo* data = CreateRecords(effectLo);
    if (targetlist.empty() || effectLo->derivates.empty()) return data;

    if (const BaseEntity* first = Battle().GetEntity(targetlist.front())) {
        BaseEntity* cloud = Battle().CreateEntity(effectLo->derivates.front(), first->GridIndex, m_caster->m_team);
        // The created unit must be a LifeTimeEntity. It is given the attack that the caster has at
        // this moment.
        Require(CheckedCast<LifeTimeEntity>(cloud))
            .Attributes()
            .InitMothBigSkillAttack(CasterAttribute(AttributeType::Attack));
    }
    return data;
}

}  // namespace zorva::battle
