#pragma once

#include <filesystem>

#include "core/log/ConsoleLog.h"
#include "tests/support/Folders.h"

namespace zorva::fuzz {

/// A verifier's folder with the sample's tables, made once and removed at exit. The console log is silenced.
inline const std::string& VerifierFolder() {
    struct Folder {
        Folder() {
            ConsoleLog::SetSink([](ConsoleLog::Level, std::string_view) {});
            std::filesystem::create_directory_symlink(
                std::string(ZORVA_SOURCE_DIR) + "/sample/content/Assets/ResourcesData/GameData", temp.Path("GameData"));
            temp.Write("Config.txt", R"({"ip": "127.0.0.1", "port": "0"})");
            temp.Write("ServerConfig.txt", R"({"statistictimer": 1, "reportcosttime": 600000, "writelogcount": 20})");
        }
        testing::TempFolder temp;
    };
    static const Folder folder;
    return folder.temp.Path();
}

}  // namespace zorva::fuzz
