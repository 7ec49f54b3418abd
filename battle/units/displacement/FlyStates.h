#pragma once

#include "battle/units/displacement/BaseFlyState.h"

namespace zorva::battle {

/// A low arc back along the row by a number of cells, never past column 10.
class BeatBack : public BaseFlyState {
public:
    void DoFly(FlyParam distance) override;
    void FinishFly() override;
};

/// A fast flight to a given column, at whose end the zombie dies.
class BeatFly : public BaseFlyState {
public:
    void DoFly(FlyParam column) override;
    void FinishFly() override;
};

/// A hop by one of two column offsets into the row above or below. Buff parameter: "x1_x2_down_up_speed".
class BaboonFly : public BaseFlyState {
public:
    void Init(ZombieEntity* entity, int buffId) override;
    void DoFly(FlyParam) override;
    void FinishFly() override;

private:
    /// Whether the cell that many rows up exists and lies in the planting area. Writes the grid's trace points.
    bool IsOpenRow(int rowsUp) const;

    int m_randomX1 = 0;
    int m_randomX2 = 0;
    int m_randomDown = 0;
    int m_randomUp = 0;
    Fix64 m_speed;
};

namespace FlyStateFactory {
/// A new, initialised state of that `FlyStateType`; the base state for an unknown one.
BaseFlyState* GetFlyState(ZombieEntity* entity, int flyType, int buffId);
}  // namespace FlyStateFactory

}  // namespace zorva::battle
