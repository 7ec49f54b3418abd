#pragma once

#include <vector>

#include "battle/skills/casts/BaseSkill.h"

namespace zorva::battle {

class ActionBase;

/// A skill whose behaviour is the action list in its row, run on the ordinary timeline. Owns its actions.
class SkillAction final : public BaseSkill {
public:
    void Init(const TDSkill* skillLo, BaseEntity* caster) override;
    void OnPoolReset() override;
    TDSkillDataVo* UseSkill(const TDSkillEffect* effectLo) override;
    void StartDoHarm(Fix64 deltaTime) override;
    void Update(Fix64 deltaTime) override;
    void OnSkillEnd() override;
    void Stop() override;

private:
    bool CountAttempt();
    bool CanExecute();

    std::vector<ActionBase*> _listAction;
};

}  // namespace zorva::battle
