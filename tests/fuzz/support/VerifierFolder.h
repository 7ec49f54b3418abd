#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "core/log/ConsoleLog.h"

namespace zorva::fuzz {

/// A verifier's folder with the sample's tables, made once and removed at exit. The console log is silenced.
inline const std::string& VerifierFolder() {
    struct Folder {
        Folder() {
            ConsoleLog::SetSink([](ConsoleLog::Level, std::string_view) {});
            char name[] = "/tmp/zorva-fuzz-XXXXXX";
            path = mkdtemp(name);
            std::filesystem::create_directory_symlink(
                std::string(ZORVA_SOURCE_DIR) + "/sample/content/Assets/ResourcesData/GameData", path + "/GameData");
            std::ofstream(path + "/Config.txt") << R"({"ip": "127.0.0.1", "port": "0"})";
            std::ofstream(path + "/ServerConfig.txt")
                << R"({"statistictimer": 1, "reportcosttime": 600000, "writelogcount": 20})";
        }
        ~Folder() { std::filesystem::remove_all(path); }
        std::string path;
    };
    static const Folder folder;
    return folder.path;
}

}  // namespace zorva::fuzz
