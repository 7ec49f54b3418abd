#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fixmath/Fix64.h"

namespace zorva::battle {

class TDBattleData;

/// The codes of a level's finish and result conditions.
namespace VectoryConditionType {
inline constexpr std::string_view CLEAR = "1";
inline constexpr std::string_view NUMBER_OF_KILLED = "2";
inline constexpr std::string_view NUMBER_OF_COLLECTED = "3";
inline constexpr std::string_view DURACTION_OF_TD = "4";
inline constexpr std::string_view PROTECTION_TARGET = "5";
inline constexpr std::string_view CP_TIMEOUT = "6";
inline constexpr std::string_view CP_STEP_IN_DEAD_LINE = "7";
inline constexpr std::string_view DESTROY_TARGET = "9";
}  // namespace VectoryConditionType

/// Decides when a battle is over, from the level's finish conditions, and whether it is lost, from its result
/// conditions. Keeps the clocks and counters that they test. One per battle state.
class TDBattleRefere {
public:
    /// `time` is the limit in seconds, 0 for none. Throws for a malformed text.
    void init(std::string_view condition, std::string_view cdtForCompletion, int32_t time, TDBattleData& battle);
    void Update();
    /// A `BattleResultType`. Every condition that it looks at writes a trace point.
    int32_t CheckIsWin();
    void Dispose();

    void AddKillCnt(int32_t value);
    void AddCollectCnt(int32_t value);
    void ForgetTargets();
    /// Makes the unit a target if the conditions name its place among the initial units.
    void NoteInitialUnit(int32_t index, int32_t guid);
    void NoteRemovedUnit(int32_t guid);

    int32_t KilledCnt() const { return m_iKilledCnt; }
    int32_t CollectedCnt() const { return m_collectedCnt; }
    const std::vector<int32_t>& ProtectIdxs() const { return m_listProtectIdxs; }
    const std::vector<int32_t>& DestroyIdxs() const { return m_listDestroyIdxs; }
    /// The time left and the limit, in milliseconds.
    Fix64 BattleTime() const { return m_fBattleTime; }
    Fix64 BattleTimeMax() const { return m_fBattleTimeMax; }
    /// The time run, in seconds.
    Fix64 Duraction() const { return m_duraction; }

private:
    struct Condition {
        std::string code;
        int32_t threshold = 0;
        /// Of a finish condition: 1 to end the battle when the condition is met, 0 when it is not.
        int32_t flag = 0;
    };

    static Condition ParseCondition(const std::vector<std::string_view>& parts, int32_t flag);
    void ParseFinishItem(std::string_view item);
    bool IsFinished();
    bool CheckFinish(const Condition& condition);
    bool CheckOwnFinish(const Condition& condition);
    bool CheckCommonFinish(std::string_view code);
    bool CheckResult(const Condition& condition);
    void WriteReportInfo();
    bool AreProtectedAlive() const { return ProtectTargetDeadGuid == -1; }
    bool AreTargetsDestroyed() const { return DestroyTargetCnt >= std::ssize(m_listDestroyIdxs); }

    TDBattleData* TdData = nullptr;
    Fix64 m_fBattleTimeMax;
    Fix64 m_fBattleTime;
    Fix64 m_duraction;
    int32_t m_iKilledCnt = 0;
    int32_t m_collectedCnt = 0;

    std::vector<int32_t> m_listProtectIdxs;
    std::vector<int32_t> m_listDestroyIdxs;
    std::set<int32_t> ProtectEntitys;
    std::set<int32_t> DestroyEntitys;
    int32_t ProtectTargetDeadGuid = -1;
    int32_t DestroyTargetCnt = 0;

    std::vector<Condition> andConditions;
    std::vector<Condition> orConditions;
    std::vector<Condition> resultConditions;

    bool m_bIsAllClear = false;
    bool m_bFinished = false;
    std::string m_sFinishType = "-1";
    std::string m_sFailType = "-1";
    std::string m_iZBId = "-1";
    std::string m_iZBBreakY = "-1";
};

}  // namespace zorva::battle
