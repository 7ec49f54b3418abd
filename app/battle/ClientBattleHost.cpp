/*
 * Answers the battle's requests for tables, folders and logging with the client's own services,
 * and keeps no state.
 */
#include "app/battle/ClientBattleHost.h"

#include "core/PredefineUtil.h"
#include "core/log/LogManager.h"
#include "engine/device/Application.h"
#include "resources/AssetManager.h"

namespace zorva {

std::optional<std::string> ClientBattleHost::ReadTable(const std::string& path) {
    const BytesPtr bytes = AssetManager::LoadTextFileByteSync(path);
    // A table that does not load gives an absent result, which the battle can tell from a table
    // that is there but empty.
    return bytes ? std::optional<std::string>(AsText(*bytes)) : std::nullopt;
}

bool ClientBattleHost::IsResources() const {
    return PredefineUtil::IS_RESOURCES;
}

std::string ClientBattleHost::DataFolder() const {
    return engine::Application::GetDataPath();
}

std::string ClientBattleHost::StorageFolder() const {
    return engine::Application::GetPersistentDataPath();
}

void ClientBattleHost::Log(battle::BattleLogLevel level, std::string_view text) {
    // There is no default, so a value outside these levels would log nothing.
    switch (level) {
        case battle::BattleLogLevel::Normal: return LogManager::instance().LogNormal(text);
        case battle::BattleLogLevel::Warning: return LogManager::instance().LogWarning(text);
        case battle::BattleLogLevel::Error: return LogManager::instance().LogError(text);
    }
}

}  // namespace zorva
