/*
 * Keeps tables that map trace ids to a source place and a text, stored as one comma-separated line
 * per id. One table loads its file when constructed and saves the items it has been given since;
 * the other numbers its items from 1 and saves them all.
 */
#include "battle/core/trace/LogTrackPdbFile.h"

#include <algorithm>
#include <fstream>

#include "base/Errors.h"
#include "base/Numbers.h"
#include "base/Text.h"

namespace zorva::battle {

LogTrackInfoItem LogTrackInfoItem::Parse(std::string_view line) {
    const std::vector<std::string_view> fields = SplitViews(line, ",");
    // The text runs from the fifth field to the end of the line, so its commas survive:
    // "7,2,a.cpp,40,x,y" gives "x,y". The pointer difference needs the fields to be views into
    // `line`.
    const std::string_view description = line.substr(At(fields, 4).data() - line.data());
    return {ParseInt32(fields[0]), ParseInt32(fields[1]), std::string(fields[2]), ParseInt32(fields[3]),
            std::string(description)};
}

std::string LogTrackInfoItem::ToItemFormat() const {
    return fmt::format("{0},{1},{2},{3},{4}", m_hashId, m_argCnt, m_subPath, m_line, m_dbgStr);
}

LogTrackPdbFile::LogTrackPdbFile(std::string path) : m_pdbPath(std::move(path)) {
    // A file that cannot be opened gives an empty table, not an error.
    std::ifstream file(m_pdbPath);
    for (std::string line; std::getline(file, line);) {
        // `getline` removes only the line feed; a carriage return left here would end up in the
        // text.
        if (line.ends_with('\r')) line.pop_back();
        const LogTrackInfoItem item = LogTrackInfoItem::Parse(line);
        m_oldTableId.insert(item.m_hashId);
        m_logDict[item.m_hashId] = item;
    }
}

const LogTrackInfoItem* LogTrackPdbFile::GetInfoItem(int32_t id) const {
    const auto found = m_logDict.find(id);
    return found == m_logDict.end() ? nullptr : &found->second;
}

int32_t LogTrackPdbFile::GetNextHashId() {
    while (m_oldTableId.contains(m_hashId)) ++m_hashId;
    // With the counter at 1 and ids 1 and 2 in the file, this returns 3 and leaves the counter at
    // 4.
    return m_hashId++;
}

int32_t LogTrackPdbFile::AddItem(LogTrackInfoItem item) {
    const LogTrackInfoItem* known = item.m_hashId == 0 ? nullptr : GetInfoItem(item.m_hashId);
    // A known id is kept the first time it is given; a second item with the same id gets a new
    // one.
    if (known && std::ranges::count(m_updateTableId, item.m_hashId) == 0) {
        m_hasChange |= item != *known;
        if (item.m_dbgStr.empty()) item.m_dbgStr = known->m_dbgStr;
    } else {
        item.m_hashId = GetNextHashId();
        m_hasChange = true;
    }
    m_logDict[item.m_hashId] = item;
    return m_updateTableId.emplace_back(item.m_hashId);
}

void LogTrackPdbFile::SavePdb() const {
    if (!m_hasChange) return;
    std::string text;
    // Entries loaded from the file but not given again are left out.
    for (const int32_t id : m_updateTableId) text += m_logDict.at(id).ToItemFormat() + "\n";
    WriteTraceFile(m_pdbPath, text);
}

int32_t InjectLogTrackPdbFile::AddItem(LogTrackInfoItem item) {
    item.m_hashId = static_cast<int32_t>(items.size()) + 1;
    return items.emplace_back(std::move(item)).m_hashId;
}

const LogTrackInfoItem& InjectLogTrackPdbFile::GetInfoItem(int32_t id) const {
    if (id < 1 || id > std::ssize(items)) Throw<IndexError>("pdb id {0} is null.", id);
    // Ids are positions plus 1, so items must not be reordered or removed.
    return items[id - 1];
}

void InjectLogTrackPdbFile::SavePdb() const {
    std::string text;
    for (const LogTrackInfoItem& item : items) text += item.ToItemFormat() + "\n";
    WriteTraceFile(m_pdbPath, text);
}

void WriteTraceFile(const std::string& path, std::string_view text) {
    std::ofstream file(path, std::ios::binary);
    // Flushing here makes a failed write show, since the destructor would swallow it; a failed
    // open is caught too.
    if (!(file << text).flush()) Throw<IoError>("Cannot write {}", path);
}

}  // namespace zorva::battle
