#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/core/InitLoopCreateVo.h"
#include "battle/core/TDGridManager.h"

namespace zorva::battle {

class TDBattleData;
struct TDLevelData;
struct TDPattern;

/// One zombie of a wave that has not started yet. Pooled.
class ZombiesUnitVo final : public PoolObject {
public:
    void OnPoolReset() override;

    /// The wave's number in the battle, counting the pre-level's waves first.
    int32_t waves = 0;
    /// The wave's index in its own level.
    int32_t waveIdx = 0;
    int32_t monsterId = 0;
    /// Milliseconds from the last start pass.
    Fix64 time{};
    int32_t row = 0;
    /// Its index inside its wave.
    int32_t monsterWaves = 0;
    /// It starts last of its wave.
    bool isLastOne = false;
};

/// Turns a level row into the battle's starting material, then feeds the waves and the repeating units into the battle
/// frame by frame. One per battle state.
class TDBattleInitReport {
public:
    void CreateByTDLevelData(const TDLevelData& level, const TDBattleData& battle);
    void CreateFogData(std::string_view text);
    void Update(Fix64 deltaTime, TDBattleData& battle);
    void Dispose();

    const TDPattern* m_tdPattern = nullptr;
    const TDLevelData* m_tdlevelData = nullptr;
    int32_t initHoney = 0;
    int32_t initJellyBeans = 0;
    bool hasguard = false;
    bool emBattle = false;
    Fix64 honeycreateinvms{};
    int32_t createHoneyOnce = 0;
    std::vector<FogGridVo> fogGrids;
    /// The battle state takes these over after the set-up.
    InitEntityMap initPlantsOrZombies;

    int32_t TotalWave = 0;
    /// The wave of the zombie started last, from 0.
    int32_t CurrentWave = 0;
    int32_t finishWave = 0;
    int32_t TotalMonsterCount = 0;
    /// Zombies not started yet.
    int32_t LeftMonsterCount = 0;

private:
    /// The zombies of one level's waves that have not started, in file order, and their clock.
    struct WaveList {
        std::vector<ZombiesUnitVo*> zombies;
        /// Milliseconds since the last start pass.
        Fix64 duration{};
        /// When the next pass is due. 0 also stands for "none yet", so a zombie due at 0 waits for a later-listed one.
        Fix64 nextTime{};

        void NoteDueTime(Fix64 time);
    };
    struct DueZombie {
        int32_t monsterId;
        int32_t row;
    };

    void CreatePlantOrZombiesData(std::string_view text);
    void CreateWavesData(const TDLevelData& level, WaveList& list);
    int32_t AddWave(int32_t waveId, int32_t waveIdx, int32_t waveNumber, int32_t startTime, WaveList& list);
    void AdvanceWaves(WaveList& list, Fix64 deltaTime);
    void StartCreate(WaveList& list);
    static void UpdateLoopCreators(TDBattleData& battle);
    void SpawnDueZombies(TDBattleData& battle);

    WaveList zombiesWaves;
    WaveList preLevelZombies;
    std::vector<DueZombie> m_createList;
};

}  // namespace zorva::battle
