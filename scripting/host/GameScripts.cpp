/*
 * Connects the script environment to the game: scripts are read through the asset manager, errors
 * and warnings are logged by LogAndWrite, mistakes and bad modules become log warnings, and prints
 * go to the engine console.
 */
#include "scripting/host/GameScripts.h"

#include "core/log/LogManager.h"
#include "engine/device/Console.h"
#include "resources/AssetManager.h"

namespace zorva {

BytesPtr GameScripts::ReadScript(std::string_view path) {
    return AssetManager::LoadTextFileByteSync(path);
}

void GameScripts::ReportError(std::string_view message) {
    LogAndWrite(fmt::format("luaError:{}", message));
}

void GameScripts::ReportWarning(std::string_view message) {
    LogAndWrite(fmt::format("luaWarnging:{}", message));
}

void GameScripts::ReportMistake(std::string_view message) {
    LogManager::instance().LogWarning(message);
}

void GameScripts::ReportBadModule(std::string_view name, std::string_view message) {
    LogManager::instance().LogWarning(fmt::format("lua实例化错误,请检查：{},erorr:{}", name, message));
}

void GameScripts::Print(std::string_view message) {
    engine::Console::Log(message);
}

void GameScripts::LogAndWrite(std::string text) const {
    // Warnings are logged at the ERROR level too; only their prefix tells them apart.
    LogManager::instance().LuaLog(std::move(text), LogManager::ERROR, false);
    // Only the thread that made this object asks for the write.
    if (std::this_thread::get_id() == mainThread) LogManager::instance().WriteLog(false);
}

}  // namespace zorva
