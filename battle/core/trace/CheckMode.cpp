/*
 * Collects trace calls as lines of text in memory and writes them to one file when the track ends.
 * A trace point is added to the checksum first and then looked up in the id table, so the hash on
 * its line already includes it. The two concrete modes choose the folder and file name, and one of
 * them leaves out id 0.
 */
#include "battle/core/trace/CheckMode.h"

#include <array>
#include <filesystem>

#include "base/DateTime.h"
#include "base/Errors.h"
#include "battle/core/BattleHost.h"

namespace zorva::battle {
namespace {

/// Such as "Monday, 05 January 2026".
std::string LongDate(DateTime date) {
    constexpr std::array days = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    constexpr std::array months = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
    // Months count from 1 and the array from 0, hence the subtraction.
    return fmt::format("{}, {:02} {} {}", days[date.DayOfWeek()], date.Day(), months[date.Month() - 1], date.Year());
}

}  // namespace

// The table's path is built from the member because the parameter has been moved from, so `folder`
// must stay declared before `ms_pdb`.
TraceFileMode::TraceFileMode(std::string folder)
    : folder(std::move(folder)), ms_pdb(this->folder + "/LogTrackPdb.pdb") {}

void TraceFileMode::EndTrack() {
    LogMsg(fmt::format("EndTrack hash:{0}", GetCheckSum()));
    const std::string path = PrepareOutput() + DateTime::Now().ToString("yy_MM_dd_HH_mm_ss_ff") + ".txt";
    // If this throws, the lines remain, and another call writes them again with one more closing
    // line.
    WriteTraceFile(path, m_sb);
    m_outputPath = path;
    m_sb.clear();
}

void TraceFileMode::EnterTrackFrame(int32_t frameIndex) {
    LogMsg(fmt::format("--------EnterTrackFrame:{0}, hash:{1}--------", frameIndex, GetCheckSum()));
}

void TraceFileMode::LogTrack(uint16_t hashId, std::span<const int64_t> args) {
    PCMode::LogTrack(hashId, args);
    Print(hashId);
}

void TraceFileMode::LogMsg(std::string_view msg) {
    m_sb.append(msg).push_back('\n');
}

void TraceFileMode::Print(uint16_t hashId) {
    const LogTrackInfoItem* item = ms_pdb.GetInfoItem(hashId);
    // An id missing from the table still gets a line, and it has already been counted in the
    // checksum.
    LogMsg(item ? fmt::format("[hash:{0}]{1}(argCnt:{2})(at {3}:{4})", GetCheckSum(), item->m_dbgStr, item->m_argCnt,
                              item->m_subPath, item->m_line)
                : fmt::format("hashId {0} is null", hashId));
}

CheckMode::CheckMode(const BattleHost& host) : TraceFileMode(host.DataFolder() + "/../TDBattle") {}

void CheckMode::Print(uint16_t hashId) {
    // Id 0 is left out of the file only; it and its arguments are still summed.
    if (hashId != 0) TraceFileMode::Print(hashId);
}

std::string CheckMode::PrepareOutput() const {
    // The folder is not created here, so it must exist before the track ends.
    return folder + "/TrackLog_";
}

ServerCheckMode::ServerCheckMode(const BattleHost& host) : TraceFileMode(host.BaseFolder()) {}

std::string ServerCheckMode::PrepareOutput() const {
    const std::string dayFolder = folder + "/BattleLog/" + LongDate(DateTime::Now());
    std::filesystem::create_directories(dayFolder);
    return dayFolder + "/ServerTrackLog_";
}

}  // namespace zorva::battle
