/*
 * Holds the preferences in memory as a JSON object, which an engine service reads from the file
 * when it is first used. Lookups are answered from memory, and a change writes the whole object
 * out again. The storage folder must be set before the first use, because the path is fixed when
 * the service is made.
 */
#include "engine/device/Preferences.h"

#include "base/TypeBuilder.h"
#include "core/files/File.h"
#include "engine/Engine.h"
#include "engine/assets/StrictJson.h"
#include "engine/device/Application.h"
#include "engine/device/Console.h"

namespace zorva::engine {
namespace {

/// The engine service that holds the file's content. A damaged file counts as an empty one.
struct PreferenceFile {
    PreferenceFile() {
        try {
            // Both members are initialized before this body runs, so `path` is ready, and `values`
            // stays an empty object when the file is missing or reading it throws.
            if (File::Exists(path)) values = ExpectObject(ParseStrictJson(File::ReadAllText(path)));
        } catch (const Error& error) {
            Console::LogWarning(fmt::format("The preferences are lost: {}", error.what()));
        }
    }

    void Save() const {
        RunGuarded("Preferences", [&] { File::WriteAtomically(path, AsBytes(values.ToString())); });
    }

    const std::string path = Application::GetPersistentDataPath() + "/preferences.json";
    JSONNode values = JSONObject();
};

PreferenceFile& Stored() {
    return Engine::Get<PreferenceFile>();
}

}  // namespace

void Preferences::Describe(TypeBuilder<Preferences>& type) {
    type.StaticMethod("HasKey", &HasKey)
        .StaticMethod("GetString", &GetString, {""})
        .StaticMethod("SetString", &SetString)
        .StaticMethod("DeleteKey", &DeleteKey);
}

bool Preferences::HasKey(std::string_view key) {
    return Stored().values.HasKey(key);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return HasKey(key) ? Stored().values[key].Value() : std::string(fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    // Storing the same value again does not write the file. HasKey is needed beside the
    // comparison: GetString gives "" for a missing key, yet setting "" there is a change.
    if (HasKey(key) && GetString(key) == value) return;
    Stored().values.Set(key, std::string(value));
    Stored().Save();
}

void Preferences::DeleteKey(std::string_view key) {
    if (!HasKey(key)) return;
    Stored().values.Remove(key);
    Stored().Save();
}

}  // namespace zorva::engine
