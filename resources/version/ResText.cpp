/*
 * Keeps the version list as two maps keyed by path name, turns it into JSON on demand and writes
 * it to storage. A change marks the cached text stale under `mutex`, and the next `text()`
 * rebuilds it. A save takes text and serial under that lock but writes under `fileMutex`, so the
 * list can change while the disk is busy.
 */
#include "resources/version/ResText.h"

#include "base/Numbers.h"
#include "resources/files/InstalledFiles.h"

namespace zorva {
namespace {

template <class Entry>
std::vector<std::optional<Entry>> ToEntries(const OrderedMap<std::string, Entry>& map) {
    std::vector<std::optional<Entry>> entries;
    entries.reserve(map.size());
    for (const auto& [name, entry] : map) entries.emplace_back(entry);
    return entries;
}

template <class Entry>
OrderedMap<std::string, Entry> ToMap(const std::vector<std::optional<Entry>>& entries) {
    OrderedMap<std::string, Entry> map;
    for (const std::optional<Entry>& entry : entries) map.Set(Require(entry).pathName, Require(entry));
    return map;
}

}  // namespace

std::string ResText::text() {
    const std::scoped_lock lock(mutex);
    if (!_isValidate) _jsonString = Serialization(ToEntries(_abDic), ToEntries(_notABDic)).ToJson();
    _isValidate = true;
    return _jsonString;
}

void ResText::SetData(std::string_view text) {
    const std::scoped_lock lock(mutex);
    _isValidate = false;
    _abDic.Clear();
    _notABDic.Clear();
    if (text.empty()) return;
    const Serialization list = Serialization::Parse(text);
    // Both maps are built before either is assigned, so an exception from the second conversion
    // cannot leave the first map filled.
    std::tie(_abDic, _notABDic) = std::pair(ToMap(list.abList), ToMap(list.notABList));
}

void ResText::AddResName(std::string name, std::string guidName, std::string abHash, std::string md5, float size,
                         bool dynamic) {
    Put(_abDic, GameVersionABVO{std::move(name), std::move(guidName), std::move(abHash), std::move(md5),
                                SaturatingCast<int32_t>(size), dynamic});
}

void ResText::AddNotABResName(std::string name, std::string md5, int size, bool dynamic) {
    Put(_notABDic, GameVersionNotABVO{std::move(name), std::move(md5), size, dynamic});
}

bool ResText::Save(const std::string& path) {
    std::unique_lock lock(mutex);
    // The lock spans both calls: a change in between could give an older text the higher serial.
    const Snapshot snapshot = MakeSnapshot(text());
    lock.unlock();
    return Save(path, snapshot);
}

ResText::Snapshot ResText::MakeSnapshot(std::string text) {
    const std::scoped_lock lock(mutex);
    return {std::move(text), ++lastSerial};
}

bool ResText::Save(const std::string& path, const Snapshot& snapshot) {
    const std::scoped_lock lock(fileMutex);
    // If serial 5 is written and 4 arrives late, 4 is dropped and counts as saved.
    if (snapshot.serial < savedSerial) return true;
    if (!InstalledFiles::WriteText(path, snapshot.text)) return false;
    // Raised only after a successful write, so a failed snapshot can be tried again.
    savedSerial = snapshot.serial;
    return true;
}

}  // namespace zorva
