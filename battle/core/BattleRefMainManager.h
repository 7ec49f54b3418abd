#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "battle/core/BattleEntry.h"
#include "battle/core/BattleMgr.h"

namespace zorva {
class JSONNode;
}

namespace zorva::battle {

/// The one object through which the outside drives a battle; the battle host makes one for each. It converts the
/// scripts' numbers, which are doubles, and gives a neutral answer while no battle is set up. Main thread only.
///
/// Live: `InitLevelData`, `SetEmbattleData`, `Start`, then each host frame `Update`, `GetUpdateData` and `ClearTask`
/// until `CheckIsWin` is not -1, then `Serialize` and `Destroy`. A replay begins with `RunReport` and `Start`.
class BattleRefMainManager final : public BattleEntry {
public:
    explicit BattleRefMainManager(BattleEnvironment& environment) : m_battleMgr(environment) {}

    bool HasMethod(std::string_view name) const override;
    Value Invoke(std::string_view name, std::span<const Value> arguments = {}) override;

    // Set-up and lifetime.
    /// Tables are read when they are first needed, so there is nothing to prepare.
    bool InitBattleData() { return true; }
    bool InitLevelData(double levelId, bool isReport, bool isAI, bool isGuid);
    bool SetCanCreateMonster(bool canCreate, bool isGuid);
    bool SetIsUiBattle(bool isUi) { return m_battleMgr.SetIsUiBattle(isUi); }
    bool SetEmbattleData(const Value& emBattleHero, double randomseed);
    /// The heroes are hero bytes or a table; the seed -1 means the report's own. The versions are not looked at, and
    /// with `isFast` nothing happens. Throws, and leaves no battle, for a report that cannot be replayed.
    bool RunReport(const Value& bytes, const Value& emBattleHero, double basedata_id, double dll_version,
                   const Value& game_version, bool isFast, double randomSeed);
    void ResetEmbattle() { m_battleMgr.ResetEmbattle(); }
    bool Start() { return m_battleMgr.Start(); }
    void Destroy() { m_battleMgr.Exit(); }
    void ExitGame() { Destroy(); }

    // Each host frame.
    void Update(float deltaTime) { m_battleMgr.Update(deltaTime); }
    /// The view commands, as a list of tables; null without a battle.
    ListPtr GetUpdateData();
    void ClearTask();

    // The player's inputs. Guids are decimal texts, and `gridIndex` is "x|y".
    int32_t CreatePlant(double heroId, std::string_view gridIndex);
    void RemovePlant(double x, double y);
    bool PlayBigSkill(double x, double y, double heroId);
    bool GuidPlayBigSkill(double x, double y);
    bool GetHoney(std::string_view guid);
    void TouchEntity(std::string_view guid);
    bool GuideAddHoney(double num);
    bool GuidKillAllMonster() { return m_battleMgr.KillAllMonster(); }
    /// Whether the guide has reserved the cell for a queued placement.
    bool CheckHasCreateCmd(double x, double y) const;
    bool HasReport(double value) const;
    bool Pause();
    bool Resume();
    bool SwitchSpeed(double speedIndex);

    // Queries.
    /// -1 while the battle runs, 0 for a win, 1 for a loss.
    int32_t CheckIsWin() const { return m_battleMgr.CheckIsWin(); }
    int32_t GetHoneyNum() const { return m_battleMgr.HoneyNum(); }
    int32_t GetKingTowerKilledCnt() const;
    int32_t GetKingTowerCollectedCnt() const;
    /// Empty while no zombie has broken through.
    std::string GetWinZombieGuid() const;
    std::optional<std::string> GetWinZombieBaseId() const;
    std::optional<std::string> GetWinZombieY() const;
    Value GetAttackAndDefendsValues() const;
    /// Throws without a battle.
    int32_t GetTDLevelId() const;
    ListPtr GetEmbattlePlantIds() const;
    /// The recorded operations, as a list of JSON objects.
    ListPtr GetJSONObject() const;
    bool IsUseIL();
    BattleMgr& GetBattleMgr() { return m_battleMgr; }

    /// The report; `result` is 1 for a win. Null without a battle.
    BytesPtr Serialize(double battleId, double result, double basedata_id, double dll_version_id,
                       std::string_view game_version);
    /// The hero bytes of a JSON object.
    BytesPtr JsonToByte(const JSONNode& heroMap) const;

    // Named events.
    /// `paramData` is the event's name and a callback of (name, table).
    void RegisterActon(const List& paramData);
    /// The callback may end the battle, or destroy this object.
    void SendAction(std::string_view key, const Value& data);
    void ImpoertGenericTypes();

private:
    TDBattleData* Battle() const { return m_battleMgr.tDBattleData; }

    std::map<std::string, Value, std::less<>> actionDict;
    BattleMgr m_battleMgr;
};

}  // namespace zorva::battle
