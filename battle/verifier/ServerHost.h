#pragma once

#include "battle/core/BattleEnvironment.h"
#include "battle/verifier/ServerPool.h"
#include "battle/verifier/ServerSettings.h"

namespace zorva::battle {

/// What all verifications of a program share: the settings, the tables and the scenes. The battle's log goes straight
/// to the console. Owned by the program's entry.
class ServerHost final : public BattleHost {
public:
    /// Reads the settings and all tables below the folder, and switches the battle's chatty log channels off.
    explicit ServerHost(const std::string& basePath);

    std::optional<std::string> ReadTable(const std::string& path) override;
    bool UseIL() const override { return false; }
    bool IsResources() const override { return true; }
    std::string DataFolder() const override { return settings.basePath; }
    std::string BaseFolder() const override { return settings.basePath; }
    void Log(BattleLogLevel level, std::string_view text) override;

    const ServerSettings settings;
    BattleEnvironment environment{*this};
    ServerPool scenes{environment};
};

}  // namespace zorva::battle
