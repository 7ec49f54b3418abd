#pragma once

#include "battle/core/BattleHost.h"

namespace zorva {

/// What the client gives the compiled battle: its tables from the asset manager, its folders and the client log.
class ClientBattleHost : public battle::BattleHost {
public:
    std::optional<std::string> ReadTable(const std::string& path) override;
    bool UseIL() const override { return false; }
    bool IsResources() const override;
    std::string DataFolder() const override;
    std::string BaseFolder() const override { return StorageFolder(); }
    std::string StorageFolder() const override;
    void Log(battle::BattleLogLevel level, std::string_view text) override;
};

}  // namespace zorva
