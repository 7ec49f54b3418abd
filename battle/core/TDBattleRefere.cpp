/*
 * Decides when the battle ends and whether it is lost, using conditions that `init` parses from
 * the level's texts. The battle feeds it clock ticks, kills, collected items and the guids of
 * noted or removed units, and `CheckIsWin` weighs these against two separate sets. The finish
 * conditions only say that the battle is over; the result conditions are tested after that, and
 * one failing condition makes it a defeat. Along the way the checks store the finish and fail
 * codes, which `WriteReportInfo` passes to the verify data once.
 */
#include "battle/core/TDBattleRefere.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Text.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDBattleLog.h"
#include "battle/core/Trace.h"
#include "battle/core/report/VerifyData.h"

namespace zorva::battle {

using namespace VectoryConditionType;

void TDBattleRefere::init(std::string_view condition, std::string_view cdtForCompletion, int32_t time,
                          TDBattleData& battle) {
    Trace(TraceId::TDBattleRefere_Init, time);
    // Everything starts afresh, the dead-line row too: a battle that ends without a zombie crossing would otherwise
    // write the row of the battle before it into its end records.
    *this = TDBattleRefere();
    TdData = &battle;
    // `time` is in seconds and kept in milliseconds; 0 means no limit.
    m_fBattleTimeMax = m_fBattleTime = Fix64(time) * 1000;
    for (std::string_view item : SplitViews(condition, "|")) {
        resultConditions.push_back(ParseCondition(SplitViews(item, "_"), 0));
    }
    // The default guarantees a finish condition. Without one, `IsFinished` would stay false even
    // on a time-out or a breach, since those are tested only as part of a condition.
    for (std::string_view item : SplitViews(cdtForCompletion.empty() ? "1:1" : cdtForCompletion, "|")) {
        ParseFinishItem(item);
    }
}

TDBattleRefere::Condition TDBattleRefere::ParseCondition(const std::vector<std::string_view>& parts, int32_t flag) {
    if (parts.size() > 2) ParseInt32(parts[2]);  // No condition reads it, but a level with a bad one is refused.
    // A condition without a second part gets the threshold 0.
    return {std::string(parts[0]), parts.size() > 1 ? ParseInt32(parts[1]) : 0, flag};
}

/// An item is flag:code_value, with further conditions joined by '&'.
void TDBattleRefere::ParseFinishItem(std::string_view item) {
    const std::vector<std::string_view> halves = SplitViews(item, ":");
    const int32_t flag = ParseInt32(halves[0]);
    const std::vector<std::string_view> group = SplitViews(At(halves, 1), "&");
    // `1:A_20` becomes one entry in `orConditions`, while `1:A_20&B_5` puts two into
    // `andConditions`, both with flag 1. Joined items share that one list, so with two of them all
    // their conditions must hold together.
    for (std::string_view text : group) {
        const std::vector<std::string_view> parts = SplitViews(text, "_");
        if (parts[0] == PROTECTION_TARGET || parts[0] == DESTROY_TARGET) {
            std::vector<int32_t>& indices = parts[0] == PROTECTION_TARGET ? m_listProtectIdxs : m_listDestroyIdxs;
            // For target codes every number after the code is the index of an initial unit, later
            // matched by `NoteInitialUnit`.
            for (size_t i = 1; i < parts.size(); ++i) indices.push_back(ParseInt32(parts[i]));
        }
        (group.size() > 1 ? andConditions : orConditions).push_back(ParseCondition(parts, flag));
    }
}

void TDBattleRefere::Update() {
    Trace(TraceId::TDBattleRefere_Update);
    // Only the countdown depends on a limit; the elapsed time below runs in every battle.
    if (m_fBattleTimeMax != 0) m_fBattleTime -= TDBattleData::OneLogicFrameTmsec;
    m_duraction += TDBattleData::OneLogicFrameTs;
}

void TDBattleRefere::AddKillCnt(int32_t value) {
    Trace(TraceId::TDBattleRefere_AddKillCnt, value);
    m_iKilledCnt = WrappingAdd(m_iKilledCnt, value);
}

void TDBattleRefere::AddCollectCnt(int32_t value) {
    Trace(TraceId::TDBattleRefere_AddCollectCnt, value);
    m_collectedCnt = WrappingAdd(m_collectedCnt, value);
}

// Drops the noted guids but keeps the index lists, so units can be noted again without another
// `init`.
void TDBattleRefere::ForgetTargets() {
    ProtectEntitys.clear();
    DestroyEntitys.clear();
}

// Turns an index from the level text into the guid of the created unit, so `init` must have filled
// the lists by now. A unit may be in both sets.
void TDBattleRefere::NoteInitialUnit(int32_t index, int32_t guid) {
    if (std::ranges::count(m_listProtectIdxs, index) > 0) ProtectEntitys.insert(guid);
    if (std::ranges::count(m_listDestroyIdxs, index) > 0) DestroyEntitys.insert(guid);
}

void TDBattleRefere::NoteRemovedUnit(int32_t guid) {
    if (ProtectEntitys.contains(guid)) ProtectTargetDeadGuid = guid;
    if (DestroyEntitys.contains(guid)) ++DestroyTargetCnt;
}

int32_t TDBattleRefere::CheckIsWin() {
    Trace(TraceId::TDBattleRefere_CheckIsWin);
    // Read once, so the finish and result checks of this call agree on it.
    m_bIsAllClear = Require(TdData).IsClear();
    if (!IsFinished()) return BattleResultType::NOT_OVER;

    // Stops at the first condition that fails, whose code becomes the fail type.
    const bool isLost = std::ranges::any_of(resultConditions, [this](const Condition& c) { return CheckResult(c); });
    // Comes after the result conditions because they set the fail type that goes into the report.
    // The exchange lets only the first finished check write it.
    if (!std::exchange(m_bFinished, true)) WriteReportInfo();
    return isLost ? BattleResultType::DEFEAT : BattleResultType::VECTORY;
}

bool TDBattleRefere::IsFinished() {
    const auto finishes = [this](const Condition& condition) { return CheckFinish(condition); };
    // The emptiness test is needed because `all_of` is true for an empty range, which would end
    // the battle at once.
    if (!andConditions.empty() && std::ranges::all_of(andConditions, finishes)) return true;
    return std::ranges::any_of(orConditions, finishes);
}

bool TDBattleRefere::CheckFinish(const Condition& condition) {
    Trace(TraceId::TDBattleRefere_CheckFinish);
    // The condition's own rule goes first, so its code is the one recorded when a time-out or
    // breach holds in the same check.
    return CheckOwnFinish(condition) || CheckCommonFinish(condition.code);
}

bool TDBattleRefere::CheckOwnFinish(const Condition& condition) {
    const std::string_view code = condition.code;
    const auto finishIf = [&](bool holds, std::string_view reason) {
        if (!holds) return false;
        m_sFinishType = code;
        TDBattleLog::Log("{}{}", reason, code);
        return true;
    };
    // Flag 1 asks for the target state to be met, flag 0 for it to be missed. Kills and collected
    // items ignore the flag, and a duration needs flag 1.
    const bool whenMet = condition.flag == 1;
    const bool whenUnmet = condition.flag == 0;

    if (code == NUMBER_OF_KILLED)
        return finishIf(m_iKilledCnt >= condition.threshold, "VectoryConditionType.NUMBER_OF_KILLED :");
    if (code == NUMBER_OF_COLLECTED)
        return finishIf(m_collectedCnt >= condition.threshold, "VectoryConditionType.NUMBER_OF_COLLECTED :");
    if (code == DURACTION_OF_TD)
        return finishIf(whenMet && m_duraction >= condition.threshold, "VectoryConditionType.DURACTION_OF_TD:");
    if (code == PROTECTION_TARGET) {
        // With flag 1 this holds for as long as the targets live, so outside an '&' group it ends
        // the battle at the first check that finds them alive. With flag 0 it ends the battle once
        // they are lost.
        return AreProtectedAlive()
                   ? finishIf(whenMet, "VectoryConditionType.PROTECTION_TARGET : val0 == 1 && targetLive == true ")
                   : finishIf(whenUnmet,
                              "VectoryConditionType.PROTECTION_TARGET :  val0 == 1 && targetLive == false  ");
    }
    if (code == DESTROY_TARGET) {
        return AreTargetsDestroyed()
                   ? finishIf(whenMet, "VectoryConditionType.DESTROY_TARGET :  val0 == 1 && val == true  ")
                   : finishIf(whenUnmet, "VectoryConditionType.DESTROY_TARGET : val0 == 1 && val == false ");
    }
    return false;
}

/// Whatever its code, a finish condition also holds on time-out, on a breach and when the field is clear.
bool TDBattleRefere::CheckCommonFinish(std::string_view code) {
    // The limit itself is still playable: with 1000 milliseconds and frames of 100, the time
    // reaches 0 after ten frames and runs out on the eleventh. Time-out is tested before a breach,
    // and a breach before a clear field, so the earlier cause is the one recorded.
    if (m_fBattleTimeMax != 0 && m_fBattleTime < 0) {
        m_sFinishType = CP_TIMEOUT;
        TDBattleLog::Log("m_fBattleTimeMax: {}", code);
    } else if (TdData->winZombieGuid != -1) {
        m_sFinishType = CP_STEP_IN_DEAD_LINE;
        m_iZBId = TdData->winZombieBaseId.value_or("");
        m_iZBBreakY = TdData->winZombieY.value_or("");
        TDBattleLog::Log("TdData.winZombieGuid: {}", code);
    } else if (m_bIsAllClear) {
        m_sFinishType = CLEAR;
        TDBattleLog::Log("allClear: {}", code);
    } else {
        return false;
    }
    return true;
}

/// True when the condition fails.
bool TDBattleRefere::CheckResult(const Condition& condition) {
    Trace(TraceId::TDBattleRefere_CheckResult);
    // The flag plays no part here: each condition has to hold at the end, whatever its flag says.
    const std::string_view code = condition.code;
    const auto failUnless = [&](bool holds, std::string_view label) {
        TDBattleLog::Log("{}{}:{}", label, code, holds);
        if (!holds) m_sFailType = code;
        return !holds;
    };
    if (code == PROTECTION_TARGET)
        return failUnless(AreProtectedAlive(), "VectoryConditionType.PROTECTION_TARGET cdt = ");
    if (code == DESTROY_TARGET) return failUnless(AreTargetsDestroyed(), "VectoryConditionType.DESTROY_TARGET cdt = ");
    if (code == CLEAR) return failUnless(m_bIsAllClear, "VectoryConditionType.CLEAR  cdt = ");
    if (code == NUMBER_OF_KILLED)
        return failUnless(m_iKilledCnt >= condition.threshold, "VectoryConditionType.NUMBER_OF_KILLED cdt = ");
    if (code == NUMBER_OF_COLLECTED) {
        return failUnless(m_collectedCnt >= condition.threshold, "VectoryConditionType.NUMBER_OF_COLLECTED  cdt = ");
    }
    if (code == DURACTION_OF_TD)
        return failUnless(m_duraction >= condition.threshold, "VectoryConditionType.DURACTION_OF_TD : cnt = ");
    // A code not handled above never causes a defeat.
    return false;
}

void TDBattleRefere::WriteReportInfo() {
    Trace(TraceId::TDBattleRefere_WriteReportInfo);
    // Without verify data there is no report to fill, and the result stands all the same.
    if (!TdData->m_verifyData) return;
    TdData->m_verifyData->AddFailInfo(m_iZBId, m_iZBBreakY, m_collectedCnt, m_sFinishType, m_sFailType,
                                      TdData->CurLogicFrame);
}

void TDBattleRefere::Dispose() {
    Trace(TraceId::TDBattleRefere_Dispose);
    // The flags and codes go too: nothing reads them before the next `init`, which sets them all again.
    *this = TDBattleRefere();
}

}  // namespace zorva::battle
