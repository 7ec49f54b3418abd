#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zorva::battle {

/// Where in the source a trace point is: one line of the id table.
struct LogTrackInfoItem {
    /// Reads a line; only its first four commas separate fields. Throws for a malformed one.
    static LogTrackInfoItem Parse(std::string_view line);
    std::string ToItemFormat() const;
    bool operator==(const LogTrackInfoItem&) const = default;

    int32_t m_hashId = 0;
    int32_t m_argCnt = 0;
    std::string m_subPath;
    int32_t m_line = 0;
    std::string m_dbgStr;
};

/// The trace id table "LogTrackPdb.pdb", which the file-writing trace modes read and a tool may bring up to date.
class LogTrackPdbFile {
public:
    /// A file that does not exist is an empty table.
    explicit LogTrackPdbFile(std::string path);

    const LogTrackInfoItem* GetInfoItem(int32_t id) const;
    /// Updates the entry of the item's id, keeping its description if the item has none. An id that is 0, unknown or
    /// already handled gets a new one, which the loaded file does not use. Returns the id.
    int32_t AddItem(LogTrackInfoItem item);
    /// If anything changed, writes the entries handled since loading, and only those.
    void SavePdb() const;

private:
    int32_t GetNextHashId();

    std::string m_pdbPath;
    int32_t m_hashId = 1;
    std::set<int32_t> m_oldTableId;
    std::vector<int32_t> m_updateTableId;
    std::map<int32_t, LogTrackInfoItem> m_logDict;
    bool m_hasChange = false;
};

/// Writes a fresh id table, numbering the entries from 1.
class InjectLogTrackPdbFile {
public:
    explicit InjectLogTrackPdbFile(std::string path) : m_pdbPath(std::move(path)) {}

    int32_t AddItem(LogTrackInfoItem item);
    /// Throws for an unknown id.
    const LogTrackInfoItem& GetInfoItem(int32_t id) const;
    void SavePdb() const;

private:
    std::string m_pdbPath;
    std::vector<LogTrackInfoItem> items;
};

/// Writes an id table or a trace file anew; throws when it cannot.
void WriteTraceFile(const std::string& path, std::string_view text);

}  // namespace zorva::battle
