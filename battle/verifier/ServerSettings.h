#pragma once

#include <cstdint>
#include <string>

namespace zorva::battle {

/// What the server's three configuration files say.
struct ServerSettings {
    /// Prints Config.txt. Throws, naming the file, if one is missing or a number in it is missing or malformed.
    static ServerSettings Load(const std::string& basePath);

    /// The root of all the server's files.
    std::string basePath;

    std::string ip;
    /// "0" takes any free port.
    std::string port;
    /// "debug" turns on the report of slow battles.
    std::string model;

    /// Minutes between two statistics ticks.
    float statistictimer = 1;
    /// Milliseconds above which a battle is slow.
    int32_t reportcosttime = 5000;
    /// The most summary lines that one tick writes.
    int32_t writelogcount = 20;

    std::string gameVersion;
    int32_t dllVersion = 0;
    int32_t baseDataVersion = 0;
};

}  // namespace zorva::battle
