/*
 * Keeps each value in a file of its own, named after the key, and goes to the disk on every call.
 * Reads tell a file that can't be read now from one that can't be decoded. Reads and writes hand
 * their failures to `Report`, which picks a log that won't write to a full disk. The text
 * scrambling at the end is independent of the store.
 */
#include "core/store/LocalFile.h"

#include <cstdio>

#include "base/Text.h"
#include "core/codecs/ValueSerializer.h"
#include "core/files/File.h"
#include "core/files/PersistentFileUtil.h"
#include "core/log/ConsoleLog.h"
#include "core/log/ErrorTrace.h"
#include "core/log/LogManager.h"

namespace zorva {
namespace {

void Report(std::string_view key, const Error& error, const std::string& trace, const LocalFile::Warn& warn = nullptr) {
    const std::string message = fmt::format("key={} 本地持久化数据写入异常：{}{}", key, error.what(), trace);
    if (LocalFile::CheckIsDiskFull(error.what())) {
        ConsoleLog::Log(message);  // The client log would only try to store it on the same disk.
    } else if (warn) {
        warn(message);
    } else {
        LogManager::instance().LogWarning(message);
    }
}

std::u16string Mixed(std::u16string text, std::string_view secretKey) {
    const std::u16string key = ToUtf16(secretKey);
    // Also keeps the remainder below from dividing by zero.
    if (key.empty()) return text;
    // With a two-unit key, text units 0, 1 and 2 meet key units 0, 1 and 0. XOR undoes itself, so
    // the same pass serves both directions.
    for (size_t i = 0; i < text.size(); ++i) text[i] ^= key[i % key.size()];
    return text;
}

}  // namespace

LocalFile::LocalFile() : localBasePath(PersistentFileUtil::GetPersistentFilePath("/local")) {}

std::string LocalFile::getPath(std::string_view key) const {
    return fmt::format("{}/{}.bin", localBasePath, key);
}

bool LocalFile::ContainsKey(std::string_view key) const {
    return File::Exists(getPath(key));
}

void LocalFile::SetData(std::string_view key, const Value& value) {
    // Done on each call, since `ClearAll` removes the folder itself.
    Directory::Create(localBasePath);
    if (value.IsAbsent() || key.empty()) return;
    try {
        File::WriteAtomically(getPath(key), ValueSerializer::Serialize(value));
    } catch (const Error& error) {
        Report(key, error, ErrorTrace(error));
    }
}

Value LocalFile::GetData(std::string_view key, const Warn& warn) {
    if (!ContainsKey(key)) return {};
    try {
        return ValueSerializer::Deserialize(File::ReadAllBytes(getPath(key)));
    } catch (const IoError& error) {
        // Must be caught before `Error`, its base: a read failure may pass, so the file stays.
        Report(key, error, ErrorTrace(error), warn);
    } catch (const Error& error) {
        std::remove(getPath(key).c_str());  // A damaged file that won't go is no reason to fail the reader.
        Report(key, error, ErrorTrace(error), warn);
    }
    return {};
}

void LocalFile::RemoveKey(std::string_view key) {
    if (ContainsKey(key)) File::Delete(getPath(key));
}

void LocalFile::ClearAll() {
    Directory::Delete(localBasePath);
}

// The result stays in UTF-16 because mixed units may form no valid text to convert to UTF-8.
std::u16string LocalFile::TextEncrypt(std::string_view content, std::string_view secretKey) {
    return Mixed(ToUtf16(content), secretKey);
}

std::string LocalFile::TextDecrypt(std::u16string_view data, std::string_view secretKey) {
    return ToUtf8(Mixed(std::u16string(data), secretKey));
}

}  // namespace zorva
