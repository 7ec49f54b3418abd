#pragma once

#include "core/store/LocalFile.h"

namespace zorva {

/// The persistent key/value store of native code and scripts. Until `InitData` it does nothing and holds nothing.
class LocalData : public Object {
public:
    using ScriptTableMaker = Value (*)(const Value& value);

    static void Describe(TypeBuilder<LocalData>& type);

    /// The process-wide store.
    static LocalData& instance();
    /// The script host hands in its conversion of native values, for `GetDataLua`.
    static void SetScriptTableMaker(ScriptTableMaker maker);

    /// Needs the persistent storage to be set. A second call does nothing.
    void InitData();
    /// Null before `InitData`.
    LocalFile* GetLocalFile() { return _localFile ? &*_localFile : nullptr; }

    void SetData(std::string_view key, const Value& value);
    Value GetData(std::string_view key);
    /// Whether the key has a file, readable or not.
    bool Judge(std::string_view key) const { return _localFile && _localFile->ContainsKey(key); }
    void RemoveKey(std::string_view key);
    void ClearAll();

    /// A value, such as a table from `GetData`, as a script's table. It reads nothing from the store.
    Value GetDataLua(const Value& value) const;

private:
    std::optional<LocalFile> _localFile;
};

}  // namespace zorva
