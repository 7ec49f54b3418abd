#pragma once

#include <cstdint>

#include "base/Text.h"
#include "battle/core/ClientToServerReportVo.h"

namespace zorva::battle {

class Bytes;

/// A recorded operation that only names a unit. Owned by the report body.
class BaseVerifyVo {
public:
    virtual ~BaseVerifyVo() = default;

    virtual void Serialize(Bytes& writer) const;
    /// Reads what follows the type.
    virtual void Deserialize(Bytes& reader);

    ClientReportActionType type{};
    /// The logic frame in which the operation was accepted.
    int32_t currentFrame = 0;
    int32_t guid = 0;
    /// The operation has been replayed, and so has left the report.
    bool hasRun = false;
};

/// A recorded placement. A replay reads neither the guid nor the honey figures.
class CreatePlant final : public BaseVerifyVo {
public:
    void Serialize(Bytes& writer) const override;
    void Deserialize(Bytes& reader) override;

    int16_t gridX = 0;
    int16_t gridY = 0;
    int32_t baseId = 0;
    int16_t teamType = 0;
    /// The honey spent, and the honey held before.
    int32_t useCount = 0;
    int32_t hasCount = 0;
};

}  // namespace zorva::battle
