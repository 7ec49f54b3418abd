#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Text.h"
#include "battle/core/AttributeTable.h"
#include "battle/core/report/BaseVerifyVo.h"

namespace zorva::battle {

/// The body of a battle report and its binary form (docs/battle.md gives the layout). It needs no battle, so tools and
/// tests can read, change and write reports with it.
class VerifyList {
public:
    /// Leaves out the operations that have been replayed.
    ByteArray Serialize() const;
    /// Appends the report's operations to the list. Throws for bytes that cannot be read; what was read before stays.
    void Deserialize(ByteSpan bytes);
    /// A new record for an operation of this type; null for a type that reports don't hold.
    static std::unique_ptr<BaseVerifyVo> AddOperate(ClientReportActionType type);

    int64_t battleId = 0;
    /// The client's claim: 1 for a win.
    int16_t resultType = 0;
    int32_t randomSeek = 0;
    /// The battle ran in the loadable module.
    bool isILRun = false;
    HeroAttributeTable attributes;
    int32_t basedata_id = 0;
    int32_t dll_version_id = 0;
    std::string game_version;
    int32_t levelId = 0;
    int32_t maxFrame = 0;
    int64_t checksum = 0;

    /// Only the value that the score type names is written, and only its whole part.
    int32_t scoreType = 0;
    int32_t killCount = 0;
    Fix64 bossBloodLoss;
    Fix64 persistInTime;

    /// In the order of their acceptance.
    std::vector<std::unique_ptr<BaseVerifyVo>> list;

private:
    void WriteScore(Bytes& writer) const;
    void ReadScore(Bytes& reader);
    void ReadOperation(Bytes& reader);
};

/// Thrown for an operation of length 0, which is also how a report that ends too early shows.
struct EmptyOperationError : FormatError {
    using FormatError::FormatError;
};

}  // namespace zorva::battle
