#pragma once

#include <mutex>

#include "resources/version/ResVO.h"

namespace zorva {

/// The installed version list between its saves. Owned by `ResUpdate`; the write worker uses it too, so any thread may.
class ResText {
public:
    /// The list as it was at some moment, to be saved later.
    struct Snapshot {
        std::string text;
        uint64_t serial = 0;
    };

    /// The list as JSON.
    std::string text();
    /// Replaces the list. Throws for a text that is neither empty nor a version list, which leaves it empty.
    void SetData(std::string_view text);

    void AddResVO(const ResVO& record) { Put(_abDic, record.ToABVO()); }
    void AddResName(std::string name, std::string guidName, std::string abHash, std::string md5, float size,
                    bool dynamic);
    void RemoveResVO(const ResVO& record) { Remove(_abDic, record.name); }
    void AddNotABResVO(const ResVO& record) { Put(_notABDic, record.ToNotABVO()); }
    void AddNotABResName(std::string name, std::string md5, int size, bool dynamic);
    void RemoveNotABResVO(const ResVO& record) { Remove(_notABDic, record.name); }
    /// A bundle or a plain file, as the record says.
    void Add(const ResVO& record) { record.isCustomAsset ? AddNotABResVO(record) : AddResVO(record); }

    /// Writes the list to a path in persistent storage, and tells whether that worked.
    bool Save(const std::string& path);
    /// Gives a text its place in the order of the saves.
    Snapshot MakeSnapshot(std::string text);
    /// Writes it, unless something newer has been saved meanwhile.
    bool Save(const std::string& path, const Snapshot& snapshot);

private:
    template <class Entry>
    void Put(OrderedMap<std::string, Entry>& entries, const Entry& entry) {
        const std::scoped_lock lock(mutex);
        entries[entry.pathName] = entry;
        _isValidate = false;
    }

    template <class Entry>
    void Remove(OrderedMap<std::string, Entry>& entries, std::string_view name) {
        const std::scoped_lock lock(mutex);
        entries.Remove(name);
        _isValidate = false;
    }

    /// Recursive, so that a save can take the text and its serial in one go.
    std::recursive_mutex mutex;
    OrderedMap<std::string, GameVersionABVO> _abDic;
    OrderedMap<std::string, GameVersionNotABVO> _notABDic;
    bool _isValidate = false;
    std::string _jsonString;
    uint64_t lastSerial = 0;

    /// Apart from the other, so that nobody waits for the disk just to change the list.
    std::mutex fileMutex;
    uint64_t savedSerial = 0;
};

}  // namespace zorva
