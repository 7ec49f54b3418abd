#pragma once

#include "battle/units/zombies/ZombieEntity.h"

namespace zorva::battle {

class ComFSM;

/// A boss or special monster, driven by the state machine that its `ComFSM` names instead of the fixed zombie frame.
class FSMZombieEntity : public ZombieEntity {
public:
    void Init(int baseId, FixVector2 position, int teamType) override;
    void InitCom() override;
    void Move(Fix64 deltaTime) override;
    void Update(Fix64 deltaTime) override;
    void OnPoolReset() override;
    void ListFields(EntityFields& fields) const override;

    void SetIsAttack(bool value) override { m_isAttack = value; }
    void ChangeMove() override;
    void DoNormalSkill(Fix64 deltaTime) override;
    /// Whether the zombie may move now. Ends a displacement that has run out.
    bool CheckMoveState(Fix64 deltaTimeSecond) override;
    /// One step of the current movement; true while it goes on.
    bool ZombieMove();

    FixVector2 InitPos;
    bool isNeedAutoStartMove = false;

private:
    void OnSetMoveEntityEnd() override;
    void _updateLegacyLogic(Fix64 deltaTime);

    ComFSM* _comFSM = nullptr;
};

}  // namespace zorva::battle
