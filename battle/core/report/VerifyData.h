#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "battle/core/report/VerifyList.h"
#include "core/json/JSONNode.h"

namespace zorva::battle {

class TDBattleData;

/// A battle's record: the running score, and the accepted operations both for the report and as JSON for the scripts.
/// In a replay `verifyList` holds the client's figures and the score here is the replay's own. One per battle state.
class VerifyData {
public:
    void AddOperate(const ClientToServerReportVo& vo, int32_t currentFrame, const TDBattleData& battle);
    /// Appends the four JSON records that end a battle.
    void AddFailInfo(std::string_view zombieId, std::string_view breakY, int32_t totalSun, std::string_view finishType,
                     std::string_view failType, int32_t frameIdx);
    void AddKillCount() { ++killCount; }
    /// Forgets the operations so far.
    void ResetEmbattle();
    /// Readies the record for the next battle; a JSON list that was made stays, emptied. The checksum goes too, so that
    /// a report of a battle that never came to an outcome carries 0, not the checksum of the battle before it.
    void Dispose();

    ByteArray Serialize(int32_t maxFrame, int64_t battleId, int16_t result, int32_t basedata_id, int32_t dll_version_id,
                        std::string_view game_version, const TDBattleData& battle);
    /// An operation of length 0 sets the battle's error code before the failure is thrown.
    void Deserialize(ByteSpan bytes, TDBattleData& battle);
    /// The operations that were read for this frame, in the report's order, replayed or not.
    std::span<BaseVerifyVo* const> OperationsOf(int32_t frame) const;
    /// Null until there has been a JSON record.
    const std::vector<JSONNode>* GetJsonObject() const { return m_jsonList ? &*m_jsonList : nullptr; }

    VerifyList verifyList;
    int32_t scoreType = 0;
    int32_t killCount = 0;
    /// Negative: the sum of the boss's changes of hit points.
    Fix64 bossBloodLoss;
    Fix64 persistInTime;

private:
    void AddJson(JSONNode record);

    std::optional<std::vector<JSONNode>> m_jsonList;
    /// The operations of a report that was read, by frame, so that a frame does not scan them all.
    std::vector<BaseVerifyVo*> byFrame;
};

}  // namespace zorva::battle
