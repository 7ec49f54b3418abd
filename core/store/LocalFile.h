#pragma once

#include <functional>

#include "base/Value.h"

namespace zorva {

/// The files of the local store: one serialized value per key, in the folder "local" of the persistent storage. It has
/// no cache and no lock, so one key is for one thread at a time. Failures to read or write are logged, not thrown.
class LocalFile {
public:
    using Warn = std::function<void(const std::string& message)>;

    LocalFile();

    std::string getPath(std::string_view key) const;
    bool ContainsKey(std::string_view key) const;

    /// An absent value or an empty key stores nothing. When the write fails, or the process dies, the old value stays.
    void SetData(std::string_view key, const Value& value);
    /// A file that does not decode is deleted. `warn` stands in for the client log, which itself starts by reading
    /// here.
    Value GetData(std::string_view key, const Warn& warn = nullptr);

    void RemoveKey(std::string_view key);
    void ClearAll();

    static bool CheckIsDiskFull(std::string_view message) { return Contains(message, "Disk full"); }

    /// Each 16-bit unit of the text mixed with the key's units in turn, and back. A scramble that keeps idle eyes
    /// off a text, not encryption; an empty key leaves the text as it is. Stored values never go through it.
    static std::u16string TextEncrypt(std::string_view content, std::string_view secretKey);
    static std::string TextDecrypt(std::u16string_view data, std::string_view secretKey);

private:
    std::string localBasePath;
};

}  // namespace zorva
