#pragma once

#include "engine/scene/Behaviour.h"

namespace zorva {

/// Stands in for the root component in a test scene. It runs the entry script without version check, unpack, language,
/// start-up window or "Start", and drives a frame without the shared thread and the network.
class TestBattleLua final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<TestBattleLua>& type);

    /// The one that started last.
    static inline Handle<TestBattleLua> Instance;

    /// Runs a script file, or source text.
    static void require(std::string_view path);
    static void doString(std::string_view value);

    /// Whether the scripts have sent "START_GAME_LUA_MAIN".
    bool isStarted = false;
    // The scene's test settings.
    std::string LevelID = "2";
    bool isWin = false;
    int resType = -1;
    std::string endZombieGuid;

private:
    void Start() override;
    void Update() override;
    void OnRegOver() { isStarted = true; }
    static void StartScripts();
};

/// Holds a scene's battle-test settings, across scene changes.
class TestBattleCS final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<TestBattleCS>& type);

    /// The one that woke last; on the main thread also one that is still inactive.
    static TestBattleCS* Instance();

    int ForceBattleID = 0;
    int ForceAISeed = 0;
    int ForceEmbattledSeed = 0;
    int ForceBattledSeed = 0;
    int ForceInitSeed = 0;
    int ForceTreadCount = 0;
    int LimitLevelMinID = 0;
    int LimitLevelMaxID = 0;
    int TestRound = 0;
    uint32_t TerminationFrameCount = 0;
    int EmbattledCount = 8;
    float DeltaTime = 1;
    int currentInitSeed = 0;
    bool IsProfiling = false;
    bool IsRunUpdate = false;
    bool IsRunReport = true;
    bool IsSimulatePreEmbattled = true;
    int MinValue = 0;
    int MaxValue = 0;

private:
    void Awake() override;

    static inline Handle<TestBattleCS> _instance;
};

}  // namespace zorva
