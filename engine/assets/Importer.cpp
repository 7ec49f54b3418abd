/*
 * Keeps the tables of importers and built-in assets, and gives an importer its view of one file.
 * ImportContext reads the bytes when it is made, hands new objects to the library's record, and
 * turns references into objects: built-in ones through the finders, others through the library
 * that Resolve picks. Registering a suffix or type again replaces its entry.
 */
#include "engine/assets/Importer.h"

#include <map>

#include "base/Type.h"
#include "core/files/File.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/StrictJson.h"
#include "engine/assets/TextAsset.h"

namespace zorva::engine {
namespace {

constexpr std::string_view BuiltInPrefix = "builtin:";

std::map<std::string, Importer> importers;
std::map<const Type*, BuiltInFinder> builtInFinders;

void ImportText(ImportContext& file) {
    // Copied, because the context's bytes end with the import.
    file.Add<TextAsset>(file.GetName(), ByteArray(file.GetBytes().begin(), file.GetBytes().end()));
}

Asset* FindBuiltIn(std::string_view name, const Type& wanted) {
    for (const auto& [type, find] : builtInFinders) {
        // A finder for a derived class also serves a request for its base. When it does not know
        // the name, the next one is asked.
        if (!type->Is(wanted)) continue;
        if (Asset* asset = find(name)) return asset;
    }
    Throw<KeyError>("there is no built-in {} \"{}\"", wanted.Name(), name);
}

/// A target that starts with "./" or "../" is relative to the folder of the referring file.
std::string ResolvePath(std::string_view referrer, std::string_view target) {
    // A reference such as "#icon" points into its own file.
    if (target.empty()) return std::string(referrer);
    if (!target.starts_with("./") && !target.starts_with("../")) return std::string(target);
    std::string_view folder = Path::GetDirectoryName(referrer);
    if (target.starts_with("./")) target.remove_prefix(2);
    // From "ui/menu/a.mat", the target "../b.png" moves the folder from "ui/menu" to "ui" and
    // gives "ui/b.png". At the top folder the loop stops, and any "../" that is left stays in the
    // path.
    for (; target.starts_with("../") && !folder.empty(); target.remove_prefix(3)) {
        folder = Path::GetDirectoryName(folder);
    }
    return folder.empty() ? std::string(target) : fmt::format("{}/{}", folder, target);
}

}  // namespace

// The parameter has been moved from when the file is read, hence `this->path`. This relies on
// `path` being declared before `bytes`.
ImportContext::ImportContext(AssetLibrary& library, std::string path)
    : library(library), path(std::move(path)), bytes(library.ReadFile(this->path)) {}

std::string ImportContext::GetName() const {
    return std::string(Path::GetFileNameWithoutExtension(path));
}

JSONNode ImportContext::ParseJson() const {
    return ParseStrictJson(AsText(bytes));
}

JSONNode ImportContext::GetSettings() const {
    const std::string settingsPath = path + std::string(ImportSettingsSuffix);
    if (!library.HasFile(settingsPath)) return JSONObject();
    return Within(Path::GetFileName(settingsPath),
                  [&] { return ParseStrictJson(AsText(library.ReadFile(settingsPath))); });
}

void ImportContext::AddObject(EngineObject* object) {
    library.Record(path, object);
}

EngineObject* ImportContext::LoadReference(std::string_view reference, const Type& wanted) {
    if (reference.starts_with(BuiltInPrefix)) return FindBuiltIn(reference.substr(BuiltInPrefix.size()), wanted);

    // "a.png#icon" splits into the path "a.png" and the name "icon". Without a "#" the name stays
    // empty and the first asset of the class is taken.
    const size_t hash = reference.find('#');
    const std::string target = ResolvePath(path, reference.substr(0, hash));
    const std::string_view name = hash == reference.npos ? "" : reference.substr(hash + 1);
    AssetLibrary* holder = library.Resolve(path, target);
    if (!holder) return nullptr;
    // In a circle of references, Load may give only what the target has added so far. An asset
    // that it would add later is not found, and the reference fails.
    if (EngineObject* found = PickAsset(holder->Load(target), &wanted, name)) return found;
    Throw<KeyError>("\"{}\" names no {}", reference, wanted.Name());
}

void RegisterImporter(std::string_view suffix, Importer importer) {
    importers[ToLower(suffix)] = importer;
}

Importer FindImporter(std::string_view path) {
    const auto found = importers.find(ToLower(Path::GetExtension(path)));
    return found != importers.end() ? found->second : ImportText;
}

void RegisterBuiltInAssets(const Type& type, BuiltInFinder find) {
    builtInFinders[&type] = find;
}

}  // namespace zorva::engine
