#pragma once

#include "battle/units/displacement/BaseFlyState.h"

namespace zorva::battle {

/// Throws the zombie in a low arc to the caster of the buff. Without a caster the buff is dropped.
class PullFly final : public BaseFlyState {
public:
    void DoFly(FlyParam param) override;
};

/// Carries the zombie to the last column, at the speed given or at that of the buff's bullet. Without a bullet the buff
/// is dropped.
class PushFly final : public BaseFlyState {
public:
    void DoFly(FlyParam param) override;
    void FinishFly() override;
};

/// Carries the zombie to the rightmost plant in the columns 6 to 9 of its row. The buff's parameter is
/// "startColumn_fallbackColumn_speed_hidden"; the buff stays when the carry ends.
class SandstormFly final : public BaseFlyState {
public:
    void Init(ZombieEntity* entity, int buffId) override;
    void DoFly(FlyParam param) override;
    void FinishFly() override;

    int m_iStartIdx = 0;  ///< The first field of the buff's parameter; the carry does not use it.

private:
    int m_iEndIdx = 0;
    Fix64 m_speed;
    bool m_bNeedAppear = false;  ///< The zombie is hidden on the way and plays its entrance at the end.
};

}  // namespace zorva::battle
