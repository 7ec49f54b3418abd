#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zorva {
struct Table;
}

namespace zorva::battle {

enum class BattleLogLevel { Normal, Warning, Error };

/// All that the battle knows of the program around it. The client, the verifier and the tests each implement it. Where
/// battles run on several threads, so do these calls.
class BattleHost {
public:
    virtual ~BattleHost() = default;

    /// The plain text of a config table file, such as "GameData/basedb_F/basedata/TDHero_json.json"; none when the
    /// file does not exist.
    virtual std::optional<std::string> ReadTable(const std::string& path) = 0;
    /// Whether the battles of this host run in the loadable module; a report records it.
    virtual bool UseIL() const = 0;
    /// Whether tables are loose ".json" files, not packed ".bytes" ones.
    virtual bool IsResources() const = 0;
    /// The application's data folder and the process's base folder; only the trace's debug modes use them.
    virtual std::string DataFolder() const = 0;
    virtual std::string BaseFolder() const = 0;
    virtual void Log(BattleLogLevel level, std::string_view text) = 0;

    /// An empty table for a view command. No host need override this. It is virtual so that the program's own code
    /// makes, and frees, the tables of a battle in the module: a script may hold one after the module is unloaded.
    virtual std::shared_ptr<Table> NewViewTable();
    /// The application's persistent storage, where the entity dump goes.
    virtual std::string StorageFolder() const { return BaseFolder(); }
};

}  // namespace zorva::battle
