#pragma once

#include <cstdint>

#include "base/Text.h"
#include "battle/core/BattleContext.h"
#include "battle/core/LockStep.h"
#include "battle/units/base/BaseObject.h"

namespace zorva {
class Value;
}

namespace zorva::battle {

class BaseEntity;
class TDBattleData;
struct ClientToServerReportVo;
struct TDLevelData;

/// Owns one battle at a time: sets it up from a level or a report, steps it through the clock and turns the player's
/// actions into inputs. Each call opens the battle's scope itself; whoever calls into `tDBattleData` directly opens a
/// `BattleScope` on `Context()` first. Without a battle the calls do nothing and give false, 0 or -1.
class BattleMgr : public BaseObject {
public:
    explicit BattleMgr(BattleEnvironment& environment) : context(environment) {}

    // If one of these three throws, it leaves no battle behind.
    /// Level ids below 1 mean level 1. False for a level without a row.
    bool InitData(int32_t levelID, bool isRunReport, bool isAI, bool isGuid);
    void Init(const TDLevelData& levelData, bool isRunReport, bool isAI, bool isGuid);
    void InitReportData(ByteSpan bytes, const Value& emBattleHero, int32_t randomSeed);

    void SetEmbattleData(const Value& emBattleHero, int32_t randomseed);
    bool SetIsUiBattle(bool isUi);
    void SetCanCreateMonster(bool canCreate, bool isGuid);
    /// Does nothing once the battle has started.
    void ResetEmbattle();

    /// Begins the trace; a second call begins it again.
    bool Start();
    /// One host frame, in seconds: the due logic frames, or before the start the embattle phase's inputs.
    void Update(float deltaTime);
    void Pause() { isPause = true; }
    void Resume() { isPause = false; }
    void Stop() { isStart = false; }
    void Exit() { OnPoolReset(); }
    /// Ends the battle and returns to normal speed.
    void OnPoolReset() override;
    /// The new time scale; before the start 1, and no change.
    float SwitchSpeed(int32_t speedIndex);

    // Inputs for the next logic frame. True only means queued: the frame may still refuse them.
    void CreatePlant(int32_t x, int32_t y, int32_t heroID);
    bool RemovePlant(int32_t x, int32_t y);
    bool RemovePlant(int32_t guid);
    /// With a `heroID` above 0, only while the shared big-skill count lasts.
    bool PlayBigSkill(int32_t x, int32_t y, int32_t heroID);
    bool PlayBigSkill(int32_t guid);
    bool GuidPlayBigSkill(int32_t x, int32_t y) { return PlayBigSkill(x, y, 0); }
    void GetHoney(int32_t guid);
    void TouchEntity(int32_t guid);

    // The guide's shortcuts act at once and are not in the report.
    void GuildAddHoney(int32_t num);
    bool KillAllMonster();

    /// The stored result; it does not ask the referee.
    int32_t CheckIsWin() const;
    int32_t HoneyNum() const;
    /// The topmost living plant on a cell that is no shield, or -1.
    int32_t GetGuidByGrid(int32_t x, int32_t y) const;
    bool IsStart() const { return isStart; }
    int32_t LevelID() const { return levelId; }
    BattleContext& Context() { return context; }

    /// Null without a battle; owned by the context.
    TDBattleData* tDBattleData = nullptr;

protected:
    /// Frees everything of the battle, whatever state it is in. Touches nothing that battles share and never throws.
    void DropBattle();

    bool isPause = false;
    bool isStart = false;
    int32_t levelId = 0;

private:
    template <class Step>
    void SetUp(Step step);
    void Queue(const ClientToServerReportVo& input);

    BattleContext context;
    LockStep lockstep;
};

}  // namespace zorva::battle
