#pragma once

#include <string_view>

#include "battle/skills/actions/ActionBase.h"

namespace zorva::battle {

class BaseBullet;

/// "4_bulletId[_[hitActions]]": fires one bullet; one lobbed at a cell goes to the action's cell.
class ActionCreateBullet : public ActionBase {
public:
    void Init(const FieldList& param, SkillAction* skill) override;
    bool Check() override;
    void Exe(std::vector<int>& listTarget, const std::vector<TDGrid*>& listGrid, SkillAction* skill) override;
    void OnPoolReset() override;

protected:
    /// A bullet with its harm record and source skill, not yet initialised.
    static BaseBullet& CreateBullet(SkillAction* skill, int baseId);
    /// Initialises the bullet, gives it the hit actions and adds it to the battle.
    void Launch(BaseBullet& bullet, SkillAction* skill) const;

    int EntityID = 0;
    std::string_view ActionStr;
};

/// "9_bulletId_fromRowOffset_toRowOffset": fires a bullet from the first selected cell to the last.
class ActionCreateDirectionBullet final : public ActionCreateBullet {
public:
    void Init(const FieldList& param, SkillAction* skill) override;
    void Exe(std::vector<int>& listTarget, const std::vector<TDGrid*>& listGrid, SkillAction* skill) override;
    void OnPoolReset() override;

private:
    Fix64 FromOffsetY;
    Fix64 ToOffsetY;
};

/// "12_bulletId[_[hitActions]]": lobs one bullet at each target that is still in the battle.
class ActionCreateProjileBullet final : public ActionCreateBullet {
public:
    void Exe(std::vector<int>& listTarget, const std::vector<TDGrid*>& listGrid, SkillAction* skill) override;
};

}  // namespace zorva::battle
