#include "battle/skills/actions/ActionUtil.h"

#include <array>
#include <map>

#include "battle/core/BattleContext.h"
#include "battle/core/ConfigRecords.h"
#include "battle/core/FieldList.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDBattleLog.h"
#include "battle/skills/actions/ActionBase.h"

namespace zorva::battle {

namespace ActionUtil {
namespace {

/// By action type.
constexpr std::array ActionKeys{
    PoolKey::ActionChangeEntity,
    PoolKey::ActionDoHarm,
    PoolKey::ActionAddBuff,
    PoolKey::ActionChangeNormalSkill,
    PoolKey::ActionCreateBullet,
    PoolKey::ActionCollectHoney,
    PoolKey::ActionDecorate,
    PoolKey::ActionKill,
    PoolKey::PlayGlobalEffect,
    PoolKey::ActionCreateDirectionBullet,
    PoolKey::ActionPlayAnim,
    PoolKey::ActionCreateMonster,
    PoolKey::ActionCreateProjileBullet,
    PoolKey::ActionFSMTransition,
};

struct SplitCache {
    std::map<char, std::map<std::string, FieldList, std::less<>>> bySplitter;
};

struct Outline {
    size_t fields = 1;
    int finalDepth = 0;
};

Outline CountFields(std::string_view text, char splitter) {
    Outline outline;
    for (const char c : text) {
        if (c == ConstValue::CharRightBracket) {
            --outline.finalDepth;
        } else if (c == ConstValue::CharLeftBracket) {
            ++outline.finalDepth;
        } else if (c == splitter && outline.finalDepth == 0) {
            ++outline.fields;
        }
    }
    return outline;
}

}  // namespace

void Parse(const TDSkill& tdSkill, std::vector<ActionBase*>& list, SkillAction* skill) {
    if (tdSkill.actionParam.empty()) return TDBattleLog::Warn("tdSkill.id: {}, actionParam is empty", tdSkill.id);
    ParseList(TDBattleData::ParseWithCache(tdSkill.actionParam, ConstValue::SplitterComma), list, skill);
}

void ParseList(const FieldList& paramAction, std::vector<ActionBase*>& list, SkillAction* skill) {
    for (int i = 0; i < paramAction.size(); ++i) {
        ActionBase* action = ParseSingle(paramAction.Text(i), skill);
        action->Index = i;
        action->OnInitEnd();
        list.push_back(action);
    }
}

ActionBase* ParseSingle(std::string_view param, SkillAction* skill) {
    const FieldList& fields = SplitWithCache(param, ConstValue::SplitterUnderscore);
    const int type = fields.Int(0);
    if (type < 0 || type >= std::ssize(ActionKeys)) Throw<FormatError>("Unknown action type in \"{}\"", param);
    auto* action = Take<ActionBase>(ActionKeys[type]);
    action->SourceSkill = skill;
    action->Init(fields, skill);
    return action;
}

void DisposeList(std::vector<ActionBase*>& list) {
    for (ActionBase* action : list) action->Dispose();
    list.clear();
}

std::vector<std::string> Split(std::string_view param, char splitter) {
    auto [count, depth] = CountFields(param, splitter);
    if (count == 1) return {std::string(param)};

    std::vector<std::string> fields(count);
    int filled = 0;
    size_t start = 0;
    const auto takeField = [&](size_t end, size_t nextStart) {
        if (start > end) Throw<FormatError>("Unbalanced brackets in \"{}\"", param);
        At(fields, filled++) = param.substr(start, end - start);
        start = nextStart;
    };
    for (size_t at = 0; at < param.size(); ++at) {
        if (param[at] == ConstValue::CharLeftBracket) {
            if (depth++ == 0) start = at + 1;
        } else if (param[at] == ConstValue::CharRightBracket) {
            if (--depth != 0) continue;
            takeField(at, at + 2);
            ++at;  // Whatever follows the bracket is taken for the splitter.
        } else if (at + 1 == param.size()) {
            takeField(param.size(), param.size());
        } else if (depth == 0 && param[at] == splitter) {
            takeField(at, at + 1);
        }
    }
    return fields;
}

const FieldList& SplitWithCache(std::string_view param, char splitter) {
    auto& cache = BattleContext::Current().Scratch<SplitCache>().bySplitter[splitter];
    auto found = cache.find(param);
    if (found == cache.end()) found = cache.emplace(param, FieldList(Split(param, splitter))).first;
    return found->second;
}

}  // namespace ActionUtil

}  // namespace zorva::battle
