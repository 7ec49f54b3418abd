/*
 * Tracks which injury stage a unit is in. Init starts the list of bounds and lets the subclass's
 * ParseValue fill and close it; ChangeState then finds the band for a ratio and hands its number
 * to the virtual ChangeInjure, which decides whether to accept it. Reset empties the bounds, so
 * ChangeState does nothing until the next Init.
 */
#include "battle/units/injury/BaseInjuredState.h"

#include "battle/core/ConfigRecords.h"
#include "battle/core/Trace.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {

void BaseInjuredState::InitInjuredState(const TDHeroAttribute&, BaseEntity&) {
    Trace(TraceId::BaseInjuredState_InitInjuredState);
}

void BaseInjuredState::Init(const std::string& injuredValue, int monsterType) {
    Trace(TraceId::BaseInjuredState_Init, monsterType);
    m_bounds.assign(1, Fix64::One);
    ParseValue(injuredValue);
    m_monsterType = monsterType;
    m_injureLevel = 1;
    Injured = false;
}

void BaseInjuredState::ParseValue(const std::string&) {
    Trace(TraceId::BaseInjuredState_ParseValue);
}

void BaseInjuredState::CloseBands() {
    // Counted before the closing zero is added: bounds 1, 0.6, 0.3 make three bands, the last one
    // running from 0.3 to 0.
    reachableBands = static_cast<int>(m_bounds.size());
    m_bounds.push_back(Fix64::Zero);
}

void BaseInjuredState::ChangeState(Fix64 ratio) {
    Trace(TraceId::BaseInjuredState_ChangeState, ratio);
    if (m_bounds.empty()) return;
    if (ratio < Fix64::Zero) return ChangeInjure(reachableBands);
    if (ratio >= Fix64::One) return ChangeInjure(1);
    for (int stage = 1; stage <= reachableBands; ++stage) {
        // A band includes its lower bound but not its upper one. With bounds 1, 0.6, 0.3, 0, a
        // ratio of 0.6 is still stage 1 and 0.5 is stage 2. A ratio in a band beyond
        // reachableBands matches nothing and leaves the stage as it is.
        if (ratio >= At(m_bounds, stage - 1) || ratio < At(m_bounds, stage)) continue;
        if (stage != m_injureLevel) ChangeInjure(stage);
        return;
    }
}

Fix64 BaseInjuredState::CheckInjuredHp(Fix64 hp) {
    Trace(TraceId::BaseInjuredState_CheckInjuredHp, hp);
    return hp;
}

Fix64 BaseInjuredState::CheckFatal(Fix64 hp) {
    Trace(TraceId::BaseInjuredState_CheckFatal, hp);
    return hp;
}

void BaseInjuredState::ChangeInjure(int injure) {
    Trace(TraceId::BaseInjuredState_ChangeInjure, injure);
    m_injureLevel = injure;
}

void BaseInjuredState::Update(Fix64 detalTime) {
    Trace(TraceId::BaseInjuredState_Update, detalTime);
}

void BaseInjuredState::Reset() {
    Trace(TraceId::BaseInjuredState_Reset);
    Injured = m_isLastInjured = false;
    m_injureLevel = 1;
    m_bounds.clear();
}

int BaseInjuredState::GetInjuredLevel() const {
    Trace(TraceId::BaseInjuredState_GetInjuredLevel);
    return m_injureLevel;
}

Fix64 BaseInjuredState::GetFirstRatio() const {
    Trace(TraceId::BaseInjuredState_GetFirstRatio);
    return At(m_bounds, 1);
}

}  // namespace zorva::battle
