#pragma once

#include <string_view>

#include "fixmath/Fix64.h"

namespace zorva::battle {

class BaseEntity;
class BaseSkill;
class FieldList;

/// A trigger that makes its unit cast a skill on its own. Not pooled: the battle owns it, and its unit lists it.
class BaseCondition {
public:
    virtual ~BaseCondition() = default;

    /// Reads "type_loop_skillId".
    virtual void Parse(BaseEntity* entity, std::string_view str);
    virtual void CutCoolTime(Fix64 /*deltaTime*/) {}
    virtual void Update(Fix64 /*deltaTime*/) {}
    /// Steps the skill while it casts, else starts it when it is ready and ValidCond holds. A null skill never fires.
    virtual void RunSkill(BaseSkill* skill, Fix64 deltaTime);
    virtual bool ValidCond() { return false; }
    /// Called when a cast has started.
    virtual void UseSkill() {}
    virtual void Reset() {}
    virtual void Stop() {}
    virtual bool IsRemove() { return true; }
    virtual bool IsAttacking() const { return false; }

    bool IsReady() const { return m_isReady; }

protected:
    /// Stores the owner and reads "type_loop"; returns all fields.
    const FieldList& ParseHead(BaseEntity* entity, std::string_view str);
    /// The skill of row `m_skillId`, set up for the owner; logs and gives null when there is no such row.
    BaseSkill* CreateSkill() const;

    BaseEntity* m_entity = nullptr;
    int m_conditionType = 0;
    int m_skillId = 0;
    bool m_isLoop = false;
    bool m_isReady = false;  ///< The skill was not cooling when last looked at.
};

}  // namespace zorva::battle
