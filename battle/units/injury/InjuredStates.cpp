/*
 * Turns configured injury texts into stages and applies them to plants, obstacles and zombies.
 * InitInjuredState stores the unit first, then the base Init calls back into ParseValue, which
 * adds the ratios to the shared bounds. Later stage changes arrive in ChangeInjure, which filters
 * them and reports the accepted ones to the unit through UpdateInjureLevel. Zombies also run
 * events, count down a stun and can have a loss adjusted around the threshold of their last stage.
 */
#include "battle/units/injury/InjuredStates.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "battle/core/FieldList.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDDataManager.h"
#include "battle/core/Trace.h"
#include "battle/skills/selectors/AttackPosType.h"
#include "battle/units/attributes/BaseAttribute.h"
#include "battle/units/base/BaseEntity.h"
#include "battle/units/zombies/ZombieEntity.h"

namespace zorva::battle {

namespace {

namespace IInjuredEventType {
constexpr int SubType = 1;
constexpr int Attribute = 2;
}  // namespace IInjuredEventType

std::optional<InjuredEvent> GetEvent(int id) {
    Trace(TraceId::InjuredEventFactory_GetEvent, id);
    const auto* row = Tables().getBaseDataLO<TDInjuredEvent>(id);
    if (!row) return std::nullopt;
    if (row->eventType == IInjuredEventType::SubType) return SubTypeEvent{ParseInt32(row->eventArg)};
    if (row->eventType != IInjuredEventType::Attribute) return std::nullopt;
    const FieldList& fields = TDBattleData::ParseWithCache(row->eventArg, '_');
    // An argument of "5_1.5" means attribute type 5 with the target value 1.5.
    return AttributeEvent{fields.Int(0), fields.Fix(1)};
}

/// "[id,id]"; the brackets may be any two characters.
std::vector<InjuredEvent> GetEventList(std::string_view param) {
    Trace(TraceId::InjuredEventFactory_GetEventList);
    const std::u16string characters = ToUtf16(param);
    if (characters.size() < 2) Throw<FormatError>("The injury events '{}' have no brackets", param);
    // Drops one character at each end, so "[12,15]" becomes "12,15". A text of two characters
    // leaves no content between them.
    const FieldList& ids = TDBattleData::ParseWithCache(ToUtf8(characters.substr(1, characters.size() - 2)), ',');
    std::vector<InjuredEvent> events;
    for (int i = 0; i < ids.size(); ++i) {
        // An id without a row, or with another event type, is skipped and the rest of the list
        // still counts.
        if (const auto event = GetEvent(ids.Int(i))) events.push_back(*event);
    }
    return events;
}

/// Reads "ratio_monsterType_stun[_events]|..." into `stages`, and appends the ratios to `bounds`.
void ParseStages(const std::string& text, bool withEvents, std::vector<ZombieInjuredVal>& stages,
                 std::vector<Fix64>& bounds) {
    stages.clear();
    // Without configured stages nothing is added to the bounds, which then hold only the leading
    // 1.
    if (text.empty()) return;
    const FieldList& items = TDBattleData::ParseWithCache(text, '|');
    for (int i = 0; i < items.size(); ++i) {
        const FieldList& fields = TDBattleData::ParseWithCache(items.Text(i), '_');
        // "0.5_1_300_[12,15]" gives ratio 0.5, monster type 1, a stun of 300 and two event ids.
        // The ids are separated by commas, so the list survives the split at underscores as one
        // field.
        stages.push_back({fields.Fix(0), fields.Int(1), fields.Fix(2)});
        if (withEvents && fields.size() > 3) stages.back().eventList = GetEventList(fields.Text(3));
        bounds.push_back(stages.back().ratio);
    }
}

}  // namespace

void AttributeEvent::DoTrigger(ZombieEntity& entity) const {
    Trace(TraceId::AttributeEvent_DoTrigger);
    // UpdateAttribute gets the difference: with a target of 5 and a present value of 8 it receives
    // -3.
    entity.UpdateAttribute(m_type, m_targetVal - entity.Attributes().GetAttribute(m_type));
}

void SubTypeEvent::DoTrigger(ZombieEntity& entity) const {
    Trace(TraceId::SubTypeEvent_DoTrigger);
    entity.SetSubType(m_subType);
}

void PlantInjuredState::InitInjuredState(const TDHeroAttribute& attr, BaseEntity& entity) {
    Trace(TraceId::PlantInjuredState_InitInjuredState);
    m_entity = &entity;
    Init(attr.injuredValue, attr.monsterType);
}

void PlantInjuredState::ParseValue(const std::string& injuredValue) {
    Trace(TraceId::PlantInjuredState_ParseValue);
    if (!injuredValue.empty()) {
        const FieldList& ratios = TDBattleData::ParseWithCache(injuredValue, '|');
        for (int i = 0; i < ratios.size(); ++i) m_bounds.push_back(ratios.Fix(i));
    }
    CloseBands();
}

void PlantInjuredState::ChangeInjure(int injure) {
    Trace(TraceId::PlantInjuredState_ChangeInjure, injure);
    // ChangeState passes stage 1 on at every full ratio without comparing, so repeats have to be
    // dropped here. A lower stage is accepted, which lets healing restore the look.
    if (injure == m_injureLevel) return;
    m_injureLevel = injure;
    m_entity->UpdateInjureLevel(injure, Fix64::Zero);
}

void PlantInjuredState::Reset() {
    Trace(TraceId::PlantInjuredState_Reset);
    BaseInjuredState::Reset();
}

void ObstacleInjuredState::InitInjuredState(const TDHeroAttribute& attr, BaseEntity& entity) {
    Trace(TraceId::ObstacleInjuredState_InitInjuredState);
    m_entity = &entity;
    Init(attr.injuredValue, attr.monsterType);
}

void ObstacleInjuredState::ParseValue(const std::string& injuredValue) {
    Trace(TraceId::ObstacleInjuredState_ParseValue);
    ParseStages(injuredValue, false, m_injuredValList, m_bounds);
    CloseBands();
    // Bounds 1, 0.6, 0.3, 0 leave two bands that can be entered. A ratio of 0.2 then changes
    // nothing, and one below zero asks for stage 2. Without configured stages the count is 0,
    // which ChangeInjure ignores.
    --reachableBands;
}

void ObstacleInjuredState::ChangeInjure(int injure) {
    Trace(TraceId::ObstacleInjuredState_ChangeInjure, injure);
    if (injure <= m_injureLevel) return;
    m_injureLevel = injure;
    // Stage 1 has no entry of its own, so stage 2 uses index 0. The test above guarantees a stage
    // of at least 2 once Init has set the level to 1.
    const ZombieInjuredVal& stage = At(m_injuredValList, injure - 2);
    Injured = true;
    m_monsterType = stage.monsterType;
    m_entity->UpdateInjureLevel(injure, stage.time);
}

void ObstacleInjuredState::Reset() {
    Trace(TraceId::ObstacleInjuredState_Reset);
    BaseInjuredState::Reset();
}

void ZombieInjuredState::InitInjuredState(const TDHeroAttribute& attr, BaseEntity& entity) {
    Trace(TraceId::ZombieInjuredState_InitInjuredState);
    // Must be set before Init, because ParseValue reads the zombie's maximum hit points. The
    // attributes have to exist by then.
    m_entity = CheckedCast<ZombieEntity>(&entity);
    m_injuredTime = Fix64::Zero;
    m_originMonsterType = attr.monsterType;
    Init(attr.injuredValue, attr.monsterType);
}

void ZombieInjuredState::ParseValue(const std::string& injuredValue) {
    Trace(TraceId::ZombieInjuredState_ParseValue);
    ParseStages(injuredValue, true, m_injuredValList, m_bounds);
    // Has to run before CloseBands, while the last bound is still the last configured ratio and
    // not zero. With 1000 hit points and a last ratio of 0.3 the threshold is 300.
    m_lastInjuredHp = m_entity->Attributes().GetMaxHp() * m_bounds.back();
    CloseBands();
}

void ZombieInjuredState::ChangeInjure(int injure) {
    Trace(TraceId::ZombieInjuredState_ChangeInjure, injure);
    if (injure <= m_injureLevel) return;
    m_injureLevel = injure;
    const ZombieInjuredVal& stage = At(m_injuredValList, injure - 2);
    m_injuredTime = stage.time;
    // Compares the old class with the new one, so it must come before m_monsterType is overwritten
    // below.
    const bool fallsToTheGround = m_monsterType == MonsterType::Air && stage.monsterType == MonsterType::Normal;
    if (fallsToTheGround) m_entity->m_posType = AttackPosType::POSB_100;
    // An event that takes hit points can enter a later stage from in here.
    for (const InjuredEvent& event : stage.eventList) {
        std::visit([&](const auto& kind) { kind.DoTrigger(*m_entity); }, event);
    }
    m_monsterType = stage.monsterType;
    m_entity->StopSkillAndStand();
    Injured = true;
    // Passes the fields rather than the local stage, because an event may have moved the zombie to
    // a later stage with its own stun time.
    m_entity->UpdateInjureLevel(m_injureLevel, m_injuredTime);
}

void ZombieInjuredState::Update(Fix64 detalTime) {
    Trace(TraceId::ZombieInjuredState_Update, detalTime);
    // The flag is set before the time is taken off, so the stun still covers the frame in which it
    // runs out. With 30 left and steps of 20, two updates report a stun and the third clears it.
    Injured = m_injuredTime > Fix64::Zero;
    if (Injured) m_injuredTime -= detalTime;
}

Fix64 ZombieInjuredState::CheckInjuredHp(Fix64 hp) {
    Trace(TraceId::ZombieInjuredState_CheckInjuredHp, hp);
    const Fix64 current = Require(m_entity).Hp();
    // A loss is negative. With 500 hit points, a threshold of 300 and a loss of -400, the result
    // is -(500 - 300 + 1) = -201, leaving 299, one below the threshold.
    return !m_isLastInjured && current + hp < m_lastInjuredHp ? -(current - m_lastInjuredHp + Fix64::One) : hp;
}

Fix64 ZombieInjuredState::CheckFatal(Fix64 hp) {
    Trace(TraceId::ZombieInjuredState_CheckFatal, hp);
    const Fix64 current = Require(m_entity).Hp();
    // With 500 hit points and a threshold of 300, a loss of -400 becomes -500. A loss that leaves
    // 300 or more passes unchanged.
    return current + hp < m_lastInjuredHp ? -current : hp;
}

void ZombieInjuredState::Reset() {
    Trace(TraceId::ZombieInjuredState_Reset);
    m_injuredTime = Fix64::Zero;
    // The base Reset does not touch the monster type, so the class that a stage may have changed
    // is put back here.
    m_monsterType = m_originMonsterType;
    BaseInjuredState::Reset();
}

}  // namespace zorva::battle
