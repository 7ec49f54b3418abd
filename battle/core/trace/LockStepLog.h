#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace zorva::battle {

class BattleHost;

/// Follows a battle's trace, to find where a client and a replay part ways. Set one as the context's `debugLog`.
class ILockStepLog {
public:
    virtual ~ILockStepLog() = default;

    virtual void BeginTrack() = 0;
    virtual void EndTrack() = 0;
    virtual void SaveTrack() = 0;
    virtual int64_t GetCheckSum() const = 0;
    virtual void EnterTrackFrame(int32_t frameIndex) = 0;
    virtual void LogTrack(uint16_t hashId, std::span<const int64_t> args) = 0;
    virtual void LogMsg(std::string_view msg) = 0;
};

/// Keeps the checksum and nothing else, as a battle does by itself; the base of the other modes.
class PCMode : public ILockStepLog {
public:
    void BeginTrack() override { m_checksum = 0; }
    void EndTrack() override {}
    void SaveTrack() override {}
    int64_t GetCheckSum() const override { return m_checksum; }
    void EnterTrackFrame(int32_t) override {}
    void LogTrack(uint16_t hashId, std::span<const int64_t> args) override;
    void LogMsg(std::string_view) override {}

private:
    int64_t m_checksum = 0;
};

enum class LogMode : int32_t { PC, PVP, CHECK, SERVER_CHECK };

namespace LogModeFactory {

/// Null for a number that is no mode.
std::unique_ptr<ILockStepLog> GetLog(LogMode ltype, const BattleHost& host);

}  // namespace LogModeFactory

}  // namespace zorva::battle
