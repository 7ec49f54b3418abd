#pragma once

#include <variant>

#include "battle/core/TDBattleData.h"
#include "core/json/JSONNode.h"

namespace zorva::battle {

/// The battle state of a verification: set up as a live battle, but fed from a report, without clock or view.
class TDBattleServerData final : public TDBattleData {
public:
    /// The game server's JSON object, a ready table, or nothing, which selects the report's own heroes and seed.
    using Heroes = std::variant<std::monostate, JSONNode, HeroAttributeTable>;

    TDBattleServerData();

    /// Gives 0, or the `ResultCode` for a missing record or an unknown level.
    int32_t InitReportData(VerifyData* verifyData, const Heroes& heroes, int32_t randomseed);
    /// Runs the embattle phase, if the level has one, and starts the trace.
    void BeginReplay();
    /// Runs frames until `ErrorCode` is set, `resultFlag` is final or frame `frameLimit` is reached.
    void Replay(int32_t frameLimit);

private:
    void UpdateRunReport() override { RunReports(); }
};

}  // namespace zorva::battle
