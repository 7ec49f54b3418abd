#pragma once

#include <cstdint>
#include <vector>

namespace zorva::battle {

class TDDataManager;

/// The speeds that the player can choose from, and the current one, which scales the host time of every battle. Owned
/// by the battle environment.
class BattleSpeed {
public:
    /// Replaces the built-in speeds with those of the config, once. An index without a row has the scale 0.
    void ParseSpeed(TDDataManager& tables);
    /// Selects the first speed that is shown as 1.
    void SetNormalSpeed();
    /// An index past the last selects the last; a negative one throws.
    void SwitchSpeed(int32_t index);
    void Pause();
    void Resume() { SwitchSpeed(m_SpeedIndexOnPause); }

    int32_t SpeedIndex() const { return m_SpeedIndex; }
    int32_t SpeedIndexOnPause() const { return m_SpeedIndexOnPause; }
    float SpeedShow() const;

    float TimeScale = 1.0f;

private:
    struct Speed {
        float scale = 0;
        float shown = 0;
    };

    std::vector<Speed> speeds = {{1.0f, 1.0f}, {1.5f, 2.0f}, {2.0f, 3.0f}};
    int32_t m_SpeedIndex = 0;
    int32_t m_SpeedIndexOnPause = 1;
    bool isInit = false;
};

}  // namespace zorva::battle
