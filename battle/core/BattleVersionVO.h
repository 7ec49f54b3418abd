#pragma once

#include <cstdint>
#include <string>

namespace zorva::battle {

/// One build of the battle code and its config data, and the two version ids that reports carry.
struct BattleVersionVO {
    /// The same game and application versions.
    bool CompareVersion(const BattleVersionVO& other) const {
        return app_version == other.app_version && game_version == other.game_version;
    }
    /// The same code and the same data.
    bool Compare(const BattleVersionVO& other) const { return HasSameCode(other) && HasSameData(other); }
    /// Sets the ids from those of the previous build, or null for none: each rises by one if its part changed.
    void CalVersion(const BattleVersionVO* previous) {
        dll_version_id = previous ? previous->dll_version_id + (HasSameCode(*previous) ? 0 : 1) : 1;
        basedata_id = previous ? previous->basedata_id + (HasSameData(*previous) ? 0 : 1) : 1;
    }

    bool HasSameCode(const BattleVersionVO& other) const {
        return src_svn_version == other.src_svn_version && src_md5 == other.src_md5;
    }
    bool HasSameData(const BattleVersionVO& other) const {
        return basedata_svn_version == other.basedata_svn_version && basedata_key == other.basedata_key &&
               basedata_md5 == other.basedata_md5;
    }

    std::string game_version;
    std::string app_version;
    int32_t dll_version_id = 0;
    std::string src_svn_version;
    std::string src_md5;
    std::string basedata_svn_version;
    std::string basedata_md5;
    std::string basedata_key;
    int32_t basedata_id = 0;
    std::string root_svn_version;
};

}  // namespace zorva::battle
