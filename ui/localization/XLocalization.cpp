/*
 * Looks texts up in one language file, read at the first Get either as a CSV table or as key/value
 * lines, with a dictionary for either form. fileLanguage tells whether a load succeeded, and
 * mLanguage is brought into line with it before the lookup. Loading the key/value form or
 * selecting a language stores it in the preferences and sends CHANGE_LANGUAGE, so a handler can
 * re-enter the table in the middle of a lookup.
 */
#include "ui/localization/XLocalization.h"

#include "core/events/EventManager.h"
#include "core/events/GameEventType.h"
#include "core/log/LogManager.h"
#include "engine/device/Preferences.h"
#include "resources/AssetManager.h"
#include "ui/localization/ByteReader.h"

namespace zorva {
namespace {

constexpr char languageKey[] = "Language";

std::string PreferredLanguage(const std::string& fallback = "English") {
    return engine::Preferences::GetString(languageKey, fallback);
}

}  // namespace

std::optional<std::string> XLocalization::Get(std::string_view key) {
    // Holds the table until the lookup ends, as a handler may release the last other reference.
    const auto kept = weak_from_this().lock();
    if (!localizationHasBeenSet) LoadDictionary(PreferredLanguage());
    if (!fileLanguage) {
        LogManager::instance().LogInfo(fmt::format("No localization data present (key：{})", key));
        return std::nullopt;
    }
    if (mLanguage.empty()) LoadAndSelect(mLanguage = PreferredLanguage());
    if (mLanguage != *fileLanguage) {
        // The file's language wins over a preferred one that the file does not hold; exchange
        // returns the old name for the warning.
        LogManager::instance().LogWarning("Language not found: " + std::exchange(mLanguage, *fileLanguage));
    }

    // For "ok", both dictionaries are searched for "ok Mobile" before either is searched for "ok".
    const std::string mobileKey = fmt::format("{} Mobile", key);
    for (const std::string_view each : {std::string_view(mobileKey), key}) {
        if (const std::string* text = mDictionary.Find(each)) return *text;
        if (const std::string* text = mOldDictionary.Find(each)) return *text;
    }
    return std::string(key);
}

BytesPtr XLocalization::ReadBytes(const std::string& nameForLoadFunction) {
    if (loadFunction) return loadFunction(nameForLoadFunction);
    filePathName = ReplaceAll(filePathName, "\\", "/");
    return AssetManager::LoadTextFileByteSync(filePathName);
}

bool XLocalization::LoadDictionary(std::string language) {
    // The flag is set before the read, so Get does not retry an unreadable file, and CSV is tried
    // in the first call only.
    if (!std::exchange(localizationHasBeenSet, true) && LoadCSV(ReadBytes(filePathName))) return true;

    if (language.empty()) language = mLanguage;
    // A loadFunction is asked for the language name here, not for the path; without one, the same
    // file is read again.
    const BytesPtr bytes = language.empty() ? nullptr : ReadBytes(language);
    if (!bytes) return false;
    mOldDictionary = ByteReader(*bytes).ReadDictionary();
    fileLanguage = language;
    Announce(language);
    return true;
}

bool XLocalization::LoadCSV(const BytesPtr& bytes) {
    if (!bytes) return false;
    ByteReader reader(*bytes);
    const std::optional<ByteReader::Row> header = reader.ReadCSV();
    // A first line without a comma means the key/value form. Nothing has been stored yet, so the
    // caller can start over.
    if (!header || !header->text) return false;

    fileLanguage = header->text;
    mLanguage = PreferredLanguage(*fileLanguage);
    // One line for each file, however many keys it repeats.
    std::string firstRepeated;
    size_t repeated = 0;
    while (const std::optional<ByteReader::Row> row = reader.ReadCSV()) {
        if (!row->IsEntry()) continue;
        // Keys a, b, a, b, a give repeated 3 and firstRepeated "a".
        if (mDictionary.Contains(row->key) && repeated++ == 0) firstRepeated = row->key;
        mDictionary.Set(row->key, *row->text);
    }
    if (repeated > 0) {
        LogManager::instance().LogNormal(fmt::format("Localization key '{}' is already present{}", firstRepeated,
                                                     repeated > 1 ? fmt::format(" ({} keys repeated)", repeated) : ""));
    }
    return true;
}

void XLocalization::LoadAndSelect(const std::string& language) {
    if (!language.empty()) {
        if (mDictionary.empty() && !LoadDictionary(language)) return;
        if (SelectLanguage(language)) return;
    }
    if (!mOldDictionary.empty()) return;
    mDictionary.Clear();
    if (language.empty()) engine::Preferences::DeleteKey(languageKey);
}

bool XLocalization::SelectLanguage(const std::string& language) {
    if (mDictionary.empty() || language != fileLanguage) return false;
    mOldDictionary.Clear();
    Announce(language);
    return true;
}

// Callers put the dictionaries and fileLanguage in place first, and the event goes last, because a
// handler may call Get and must find the new state.
void XLocalization::Announce(const std::string& language) {
    mLanguage = language;
    engine::Preferences::SetString(languageKey, language);
    EventManager::instance().SendEvent(GameEventType::CHANGE_LANGUAGE);
}

}  // namespace zorva
