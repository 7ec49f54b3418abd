#include "battle/skills/actions/ActionDecorate.h"

#include "battle/core/ConfigRecords.h"
#include "battle/core/FieldList.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/Trace.h"
#include "battle/skills/actions/ActionUtil.h"
#include "battle/skills/casts/SkillAction.h"
#include "battle/skills/selectors/SelectorInfo.h"
#include "battle/skills/selectors/SelectorParser.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {

namespace {

template <class Units>
void ListRegistered(const Units& units, const TDBattleData& battle, std::vector<int>& guids) {
    guids.clear();
    for (const BaseEntity* unit : units) {
        if (battle.GetEntity(unit->Guid)) guids.push_back(unit->Guid);
    }
}

}  // namespace

void ActionDecorate::Init(const FieldList& param, SkillAction* skill) {
    Trace(TraceId::ActionDecorate_Init);
    _delay = param.Fix(1);
    ActionUtil::ParseList(TDBattleData::ParseWithCache(param.Text(2), ConstValue::SplitterSharp), _listChild, skill);
    if (param.Has(3)) {
        const TDSkill& row = Require(skill).SkillLo();
        _selector = SelectorParser::Parse(skill->m_caster, param.Text(3), row.checkSide, row.posTypes);
    }
    if (param.size() > 4) _isLoop = param.Bool(4);
    if (param.size() > 5) _countSelectFromCurrentEntity = param.Int(5);
}

void ActionDecorate::OnInitEnd() {
    Trace(TraceId::ActionDecorate_OnInitEnd);
    for (ActionBase* child : _listChild) child->Index = Index;
}

void ActionDecorate::Exe(std::vector<int>& listTarget, const std::vector<TDGrid*>& listGrid, SkillAction* /*skill*/) {
    Trace(TraceId::ActionDecorate_Exe);
    _listEntityCache.clear();
    _listGridCache.clear();
    if (_selector && _countSelectFromCurrentEntity < 1) return;
    _listEntityCache = listTarget;
    _listGridCache = listGrid;
}

void ActionDecorate::Exe() {
    Trace(TraceId::ActionDecorate_ExeOnOwnSelection);
    Require(_selector).Parse();
    const UnitList& units = _selector->listEntity;
    _tmpStrList.clear();
    for (int i = units.size() - 1; i >= 0; --i) _tmpStrList.push_back(units[i]->Guid);
    RunChildren(_tmpStrList, _selector->listGrid, SourceSkill);
}

void ActionDecorate::Update(SkillAction* skill, Fix64 deltaTime) {
    Trace(TraceId::ActionDecorate_Update, deltaTime);
    if (_isDone) {
        for (ActionBase* child : _listChild) {
            if (auto* nested = dynamic_cast<ActionDecorate*>(child)) nested->Update(skill, deltaTime);
        }
        return;
    }
    if (Require(skill).currentTime < _delay) return;
    _isDone = !_isLoop;

    if (!_selector) return RunChildren(_listEntityCache, _listGridCache, skill);
    if (_countSelectFromCurrentEntity >= 1) return RunChain(skill);
    _selector->Parse();
    ListRegistered(_selector->listEntity, skill->Battle(), _tmpStrList);
    RunChildren(_tmpStrList, _selector->listGrid, skill);
}

// Each link is the first unit that the selection finds from the link before.
void ActionDecorate::RunChain(SkillAction* skill) {
    BaseEntity* first = _listEntityCache.empty() ? nullptr : skill->Battle().GetEntity(_listEntityCache.front());
    if (!first) {
        _selector->listEntity.clear();
        _selector->listGrid.clear();
        return;
    }
    std::vector<BaseEntity*>& chain = _selector->listHisttorySource;
    const auto link = [&](BaseEntity* unit) {
        chain.push_back(unit);
        _selector->source = unit;
        _selector->Parse();
    };
    chain.clear();
    link(first);
    while (std::ssize(chain) < _countSelectFromCurrentEntity && !_selector->listEntity.empty()) {
        link(_selector->listEntity[0]);
    }
    ListRegistered(chain, skill->Battle(), _tmpStrList);
    RunChildren(_tmpStrList, _listGridCache, skill);
}

void ActionDecorate::RunChildren(std::vector<int>& targets, const std::vector<TDGrid*>& cells, SkillAction* skill) {
    for (ActionBase* child : _listChild) child->Exe(targets, cells, skill);
}

void ActionDecorate::OnEnd(SkillAction* /*skill*/) {
    Trace(TraceId::ActionDecorate_OnEnd);
    _isDone = false;
    for (ActionBase* child : _listChild) {
        if (auto* nested = dynamic_cast<ActionDecorate*>(child)) nested->_isDone = false;
    }
}

void ActionDecorate::OnPoolReset() {
    Trace(TraceId::ActionDecorate_OnPoolReset);
    _delay = Fix64::Zero;
    _isDone = _isLoop = false;
    _countSelectFromCurrentEntity = 0;
    _listEntityCache.clear();
    _listGridCache.clear();
    _tmpStrList.clear();
    ActionUtil::DisposeList(_listChild);
    ActionBase::OnPoolReset();
}

void ActionDecorate::OnPoolDispose() {
    Trace(TraceId::ActionDecorate_OnPoolDispose);
    DisposeAndClear(_selector);
}

}  // namespace zorva::battle
