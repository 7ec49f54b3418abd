/*
 * Starts and ends the thread's trace and forwards its events to the debug log if there is one. The
 * checksum itself is summed in `LogTrack`.
 */
#include "battle/core/Trace.h"

#include <utility>

#include "battle/core/BattleContext.h"
#include "battle/core/trace/LockStepLog.h"

namespace zorva::battle {

void FSPDebuger::BeginTrack() {
    ms_log = {.checksum = 0, .debugLog = BattleContext::Current().debugLog, .isRunning = true};
    if (ms_log.debugLog) ms_log.debugLog->BeginTrack();
}

void FSPDebuger::EndTrack() {
    // The state is reset before the log is told, so the checksum must be read before this call.
    if (ILockStepLog* log = std::exchange(ms_log, {}).debugLog) log->EndTrack();
}

void FSPDebuger::EnterTrackFrame(int32_t frameIndex) {
    if (ms_log.debugLog) ms_log.debugLog->EnterTrackFrame(frameIndex);
}

void FSPDebuger::SaveTrack() {
    if (ms_log.debugLog) ms_log.debugLog->SaveTrack();
}

void FSPDebuger::LogMsg(std::string_view msg) {
    if (ms_log.debugLog) ms_log.debugLog->LogMsg(msg);
}

void FSPDebuger::TellDebugLog(uint16_t hashId, std::span<const int64_t> args) {
    // `LogTrack` has already tested the pointer.
    ms_log.debugLog->LogTrack(hashId, args);
}

}  // namespace zorva::battle
