#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "battle/core/BattleEnvironment.h"

namespace zorva::battle::testing {

/// A battle host whose tables are texts in memory, or the files of a folder, and which keeps its log. It comes with its
/// environment, so each test has a table store of its own. Give it all rows before the first battle asks for them.
class TestHost : public BattleHost {
public:
    /// Adds rows to a table: JSON objects separated by commas, without the brackets. A table without rows is empty.
    TestHost& Add(const std::string& table, std::string_view rows);
    /// Tables to which no rows were added are read from below this folder, the one that holds "GameData".
    void ReadFrom(std::string folder) { root = std::move(folder); }

    /// The lines logged so far that contain `part`.
    std::vector<std::string> LogLines(std::string_view part = "") const;

    std::optional<std::string> ReadTable(const std::string& path) override;
    bool UseIL() const override { return useIL; }
    bool IsResources() const override { return true; }
    std::string DataFolder() const override { return folder + "/data"; }
    std::string BaseFolder() const override { return folder; }
    void Log(BattleLogLevel level, std::string_view text) override;

    bool useIL = false;
    /// Where the trace's debug modes read and write.
    std::string folder;
    BattleEnvironment environment{*this};

private:
    std::map<std::string, std::string> rowsByTable;
    std::string root;
    mutable std::mutex logMutex;
    std::vector<std::string> log;
};

}  // namespace zorva::battle::testing
