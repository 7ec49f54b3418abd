#pragma once

#include <functional>

#include "base/Value.h"

namespace zorva {

/// The texts of one language file, which is read at the first lookup. Shared: a lookup can send "CHANGE_LANGUAGE", and
/// a handler can drop the table from the manager's cache.
///
/// A file is a header "Key,<language>" and then lines "key,text"; or, without such a header, lines "key = text".
class XLocalization : public Object {
public:
    using LoadFunction = std::function<BytesPtr(const std::string& path)>;

    explicit XLocalization(std::string filePathName) : filePathName(std::move(filePathName)) {}

    /// The text of key + " Mobile", else of the key, else the key itself. Nothing when the file is unreadable.
    std::optional<std::string> Get(std::string_view key);

    /// Gives the bytes in place of the asset manager.
    LoadFunction loadFunction;

private:
    using Texts = OrderedMap<std::string, std::string>;

    BytesPtr ReadBytes(const std::string& nameForLoadFunction);
    bool LoadDictionary(std::string language);
    bool LoadCSV(const BytesPtr& bytes);
    void LoadAndSelect(const std::string& language);
    bool SelectLanguage(const std::string& language);
    void Announce(const std::string& language);

    std::string filePathName;
    bool localizationHasBeenSet = false;
    /// The language that the file holds; nothing until a load has succeeded. A file has only one column of texts.
    std::optional<std::string> fileLanguage;
    Texts mOldDictionary;  ///< Of the key/value form.
    Texts mDictionary;
    std::string mLanguage;
};

}  // namespace zorva
