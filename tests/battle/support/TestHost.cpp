/*
 * Serves battle tables from rows in memory or from a folder, and collects log lines for tests to
 * search. Added rows win over a file and hide it whole. The mutex lets battles on several threads
 * log to one host.
 */
#include "tests/battle/support/TestHost.h"

#include <fstream>
#include <sstream>

#include "base/Text.h"

namespace zorva::battle::testing {

TestHost& TestHost::Add(const std::string& table, std::string_view rows) {
    std::string& text = rowsByTable[table];
    if (!text.empty()) text += ",";
    text += rows;
    return *this;
}

std::optional<std::string> TestHost::ReadTable(const std::string& path) {
    // `GameData/TDSkill_json` gives `TDSkill`. Without a slash rfind returns npos, and adding 1
    // wraps that to 0, the start of the path.
    const size_t nameStart = path.rfind('/') + 1;
    const auto rows = rowsByTable.find(path.substr(nameStart, path.rfind("_json") - nameStart));
    if (rows != rowsByTable.end()) return "[" + rows->second + "]";
    if (root.empty()) return "[]";

    std::ifstream file(root + "/" + path, std::ios::binary);
    if (!file) return std::nullopt;
    return (std::ostringstream() << file.rdbuf()).str();
}

void TestHost::Log(BattleLogLevel, std::string_view text) {
    const std::lock_guard lock(logMutex);
    log.emplace_back(text);
}

std::vector<std::string> TestHost::LogLines(std::string_view part) const {
    const std::lock_guard lock(logMutex);
    std::vector<std::string> lines = log;
    std::erase_if(lines, [&](const std::string& line) { return !Contains(line, part); });
    return lines;
}

}  // namespace zorva::battle::testing
