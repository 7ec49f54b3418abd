#pragma once

namespace zorva::battle {

class TDBattleData;

/// Turns the host's variable frame time into whole logic frames. Its arithmetic is single precision, which only decides
/// WHEN a frame runs, never what happens in it. Owned by the battle manager.
class LockStep {
public:
    /// Runs every frame that is due, however many, until the battle is over. `time` is in seconds.
    void Update(TDBattleData& battle, float timeScale, float time);

    float TotalLogicTS() const { return m_TotalLogicTS; }

private:
    float m_TotalLogicTS = 0;
    float m_NextLogicTS = 0;
};

}  // namespace zorva::battle
