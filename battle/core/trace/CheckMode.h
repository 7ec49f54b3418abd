#pragma once

#include <string>

#include "battle/core/trace/LockStepLog.h"
#include "battle/core/trace/LogTrackPdbFile.h"

namespace zorva::battle {

/// Writes a line for each trace point, with the checksum so far, to a file when the trace ends. The first line in which
/// the files of two runs differ is where they parted.
class TraceFileMode : public PCMode {
public:
    /// If the file cannot be written this throws and keeps the lines.
    void EndTrack() override;
    void EnterTrackFrame(int32_t frameIndex) override;
    void LogTrack(uint16_t hashId, std::span<const int64_t> args) override;
    void LogMsg(std::string_view msg) override;

    /// The file written last.
    const std::string& OutputPath() const { return m_outputPath; }

protected:
    /// `folder` holds the id table.
    explicit TraceFileMode(std::string folder);

    virtual void Print(uint16_t hashId);
    /// The path of a new trace file, up to its time stamp.
    virtual std::string PrepareOutput() const = 0;

    const std::string folder;

private:
    LogTrackPdbFile ms_pdb;
    std::string m_outputPath;
    std::string m_sb;
};

/// The client's trace file, in "TDBattle" beside the data folder.
class CheckMode final : public TraceFileMode {
public:
    explicit CheckMode(const BattleHost& host);

private:
    void Print(uint16_t hashId) override;
    std::string PrepareOutput() const override;
};

/// The verifier's trace file, in a folder for the day under "BattleLog".
class ServerCheckMode final : public TraceFileMode {
public:
    explicit ServerCheckMode(const BattleHost& host);

private:
    std::string PrepareOutput() const override;
};

}  // namespace zorva::battle
