/*
 * Plans which bundle holds each content file, under what name and with what bytes, and checks the
 * content on the way. Planner first puts all sources into the plan, because the later steps look
 * up bundles there: references become dependencies between bundles, then bundles get file names,
 * and last the synchronous ones are followed along their dependencies. Faults are collected and
 * thrown together at the end, so one run tells of them all. Warnings go to the options' Warn, or
 * count as faults if the options say so. ListContent supplies the paths, relative to the content
 * folder.
 */
#include "tools/pack/BundlePlan.h"

#include <algorithm>

#include "core/files/File.h"
#include "core/json/JSONNode.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Importer.h"
#include "engine/assets/Resources.h"
#include "engine/ui/text/FontFace.h"
#include "resources/AssetManager.h"
#include "resources/TypeAB.h"
#include "resources/files/InstalledFiles.h"
#include "resources/version/ResVO.h"
#include "scripting/host/GameScripts.h"
#include "scripting/lua/LuaState.h"
#include "tools/pack/LanguageCheck.h"
#include "tools/pack/LanguageComparison.h"
#include "tools/pack/ScriptCheck.h"
#include "tools/pack/TableCheck.h"

namespace zorva {
namespace {

using engine::ImportSettingsSuffix;
using engine::Resources;

// A path without the suffix comes back unchanged.
std::string WithoutSuffix(std::string_view path, std::string_view suffix) {
    return std::string(path.ends_with(suffix) ? path.substr(0, path.size() - suffix.size()) : path);
}

/// Import settings lie in the bundle of their file.
std::string BundlePathOf(std::string_view assetPath) {
    return TypeAB::GetFileABPath(WithoutSuffix(assetPath, ImportSettingsSuffix));
}

/// The list of the lobby's screens, whose `order`s place their buttons.
const std::string ScreenList = std::string(PathData::URL_RESOURCES) + "/LuaScript/Screens/Screens.lua";
/// The battle's scene, whose view shows a unit as a copy of the child of `ModelsNode` named by its hero id.
const std::string BattleScene = std::string(PathData::URL_RESOURCES) + "/Scenes/Battle.scene";
constexpr std::string_view ModelsNode = "Models";

bool IsFont(std::string_view path) {
    return path.ends_with(".ttf") || path.ends_with(".otf") || path.ends_with(".ttc");
}

/// The names of the children of the first node of that name in a scene, if there is one.
std::optional<std::set<std::string>> ChildrenOf(const JSONNode& node, std::string_view name) {
    // The node itself is tried before what lies below it, and the search goes depth first. A node
    // that is found but has no children gives an empty set, which differs from nullopt, "no such
    // node".
    if (node.IsObject() && node["name"].Value() == name) {
        std::set<std::string> names;
        for (const JSONNode& child : node["children"].Values()) names.insert(child["name"].Value());
        return names;
    }
    if (!node.IsObject() && !node.IsArray()) return std::nullopt;
    for (const auto& [key, child] : node.Linq()) {
        if (std::optional<std::set<std::string>> found = ChildrenOf(child, name)) return found;
    }
    return std::nullopt;
}

// Serves for one Run, which moves the plan out. It keeps references to the options and settings,
// so both must outlive it.
class Planner {
public:
    Planner(const PackOptions& options, const PackSettings& settings)
        : options(options), settings(settings), folder(options.contentFolder, options.contentFolder + "/Resources") {}

    // Returns the plan only if no step found a fault; otherwise it throws one FormatError with a
    // line for each.
    BundlePlan Run() {
        std::vector<std::string> paths = ListContent(options.contentFolder, PathData::URL_RESOURCES);
        // All files must be in the plan before the first reference is checked, since a file may
        // refer to one that comes later in the list.
        for (const std::string& path : paths) AddSource(path);
        if (!options.battleModule.empty()) {
            AddScrambled(TypeAB::AddRoot(PathData::ILL_TARGET_DLL_PATH), File::ReadAllBytes(options.battleModule));
        }

        // Files under "Resources" join the list only now: they are checked like the others but go
        // into no bundle.
        std::ranges::copy(ListContent(options.contentFolder, "Resources"), std::back_inserter(paths));
        for (size_t index = 0; index < paths.size(); ++index) {
            CheckReferences(paths[index]);
            CheckTexts(paths[index]);
            options.ShowProgress("Checking the content", index + 1, paths.size());
        }
        CompareTexts(paths);
        CheckCharacters(paths);
        CheckScripts(paths);
        CheckTables(paths);
        // Naming works on the finished set of bundles, and the synchronous check needs the
        // dependencies that CheckReferences entered.
        NameBundles();
        CheckSynchronousBundles();
        if (!faults.empty()) throw FormatError(Join(faults, "\n"));
        return std::move(plan);
    }

private:
    template <class... Args>
    void Refuse(fmt::format_string<Args...> format, Args&&... args) {
        // Only records the fault, so the caller goes on and must itself skip what no longer makes
        // sense.
        faults.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    // Decides by path how a file is stored. A script under "LuaScript" is scrambled and becomes
    // ".bytes", any other script becomes ".txt" as it is, and the remaining files keep their
    // names. Each script is compiled first, while its bytes are still readable.
    void AddSource(const std::string& path) {
        ByteArray bytes = File::ReadAllBytes(options.contentFolder + "/" + path);
        if (path.ends_with(".lua")) {
            CheckScript(path, bytes);
            if (!Contains(path, "LuaScript")) return Add(ReplaceAll(path, ".lua", ".txt"), std::move(bytes));
            return AddScrambled(ReplaceAll(path, ".lua", ".bytes"), std::move(bytes));
        }
        if (IsScrambledTable(path)) return AddScrambled(path, std::move(bytes));

        // A battle table ships twice: as it is, and scrambled in the "_jit" folder.
        const std::string_view extension = Path::GetExtension(path);
        if (TypeAB::isTypeO(path) && (extension == ".json" || extension == ".txt")) {
            // For example ".../basedata/A.json" is also stored as ".../basedata_jit/A.bytes". The
            // bytes are copied here, because the plain file below still needs them.
            AddScrambled(ReplaceAll(WithoutSuffix(path, extension), "/basedata/", "/basedata_jit/") + ".bytes", bytes);
        }
        Add(path, std::move(bytes));
    }

    void AddScrambled(const std::string& path, ByteArray bytes) {
        // The mark must go before scrambling, after which it could no longer be recognized.
        if (AsText(bytes).starts_with(Utf8ByteOrderMark))
            bytes.erase(bytes.begin(), bytes.begin() + Utf8ByteOrderMark.size());
        Scramble(bytes, options.scrambleCode);
        Add(path, std::move(bytes));
    }

    void Add(const std::string& path, ByteArray bytes) {
        const std::string bundlePath = BundlePathOf(path);
        // The first file of a bundle creates its entry in the plan.
        plan[bundlePath].content.files[TypeAB::StoredPath(path)] = std::move(bytes);
        // Import settings are stored beside their file but claim no asset name of their own.
        if (path.ends_with(ImportSettingsSuffix)) return;
        // emplace keeps the first path of a name, so each later file with that name is reported
        // against the first.
        const auto [other, isNew] = pathsByName.emplace(std::pair(bundlePath, TypeAB::GetFileABName(path)), path);
        if (!isNew) {
            Refuse("{} and {} have the same base name, by which the bundle {} gives its assets", other->second, path,
                   bundlePath);
        }
    }

    void CheckReferences(const std::string& path) {
        try {
            // An error ends the search in this file only; it becomes a fault and the next file is
            // checked as usual.
            for (const std::string& target : folder.FindReferences(path)) AddDependency(path, target);
        } catch (const Error& error) {
            Refuse("{}", error.what());
        }
    }

    /// The client skips a malformed line of a language file without a word, and so its key would show on screen.
    void CheckTexts(const std::string& path) {
        const std::optional<LanguageFile> kind = LanguageFileAt(path);
        if (!kind) return;
        for (const std::string& fault :
             CheckLanguageFile(File::ReadAllBytes(options.contentFolder + "/" + path), *kind))
            Refuse("{}: {}", path, fault);
    }

    /// Compiled as the client compiles it, under the name by which it is asked for, so that the message is the
    /// client's own; nothing of it runs.
    void CheckScript(const std::string& path, ByteSpan bytes) {
        if (!lua) lua.emplace(std::make_shared<GameScripts>());
        try {
            // The cut takes off the root folder and its slash, so "<root>/LuaScript/A.lua"
            // compiles as "@LuaScript/A.lua". Lua takes a chunk name that starts with "@" as a
            // file name in its messages.
            lua->Compile(bytes, "@" + path.substr(std::string_view(PathData::URL_RESOURCES).size() + 1));
        } catch (const ScriptError& error) {
            Refuse("{} does not compile, so the client can't run it: {}", path, error.what());
        }
    }

    /// Differences between the languages are the writer's to judge: one may lack a text for a while on purpose.
    void CompareTexts(const std::vector<std::string>& paths) {
        std::map<std::string, std::string> texts;
        for (const std::string& path : paths) {
            // Only module files and the language table are compared; other language files are left
            // to CheckTexts.
            if (LanguageFileAt(path) == LanguageFile::Module || path == LanguageTablePath)
                texts[path] = File::ReadAllText(options.contentFolder + "/" + path);
        }
        for (const std::string& warning : CompareLanguages(texts)) Warn(warning);
    }

    /// The client and the verifier read a malformed value of a battle table as 0 or the empty text, without a word.
    void CheckTables(const std::vector<std::string>& paths) {
        std::vector<BattleTableText> tables;
        for (const auto& [name, path] : BattleTablePaths()) {
            // A table that the content doesn't have is passed over without a warning.
            if (std::ranges::find(paths, path) == paths.end()) continue;
            // The std::string copies the text while the bytes read from the file still exist; a
            // view of them would dangle after this line.
            tables.push_back({name, path, std::string(AsText(File::ReadAllBytes(options.contentFolder + "/" + path)))});
        }
        // Stays empty if there is no battle scene, if it can't be parsed or if it has no such
        // node. The check then gets a null pointer, not an empty set, so it can tell "unknown"
        // from "no models".
        std::optional<std::set<std::string>> models;
        if (std::ranges::find(paths, BattleScene) != paths.end()) {
            try {
                models =
                    ChildrenOf(JSON::Parse(File::ReadAllText(options.contentFolder + "/" + BattleScene)), ModelsNode);
            } catch (const Error&) {
                // Told of as the scene's template is read.
            }
        }
        for (const std::string& warning : CheckBattleTables(tables, models ? &*models : nullptr, BattleScene))
            Warn(warning);
    }

    /// A `require` of a script that no bundle holds fails only when the line runs; two screens of one order change
    /// places from one start to the next.
    void CheckScripts(const std::vector<std::string>& paths) {
        const std::string root = std::string(PathData::URL_RESOURCES) + "/";
        // Filled completely before any script is checked, because a script may require one that
        // comes later. The names are relative to the root and keep their ".lua".
        std::set<std::string> scripts;
        for (const std::string& path : paths) {
            if (path.starts_with(root) && path.ends_with(".lua")) scripts.insert(path.substr(root.size()));
        }
        for (const std::string& path : paths) {
            if (!path.starts_with(root) || !path.ends_with(".lua")) continue;
            const std::string source = File::ReadAllText(options.contentFolder + "/" + path);
            for (const std::string& fault : CheckRequires(source, scripts)) Warn(fmt::format("{}: {}", path, fault));
            if (path != ScreenList) continue;
            for (const std::string& fault : CheckScreenOrders(source)) Warn(fmt::format("{}: {}", path, fault));
        }
    }

    /// A label draws each character with the first face that has it: the content's font, if it names one, then the
    /// system's. One that no face has is left out without a word.
    void CheckCharacters(const std::vector<std::string>& paths) {
        // The order of the faces doesn't matter here, since the check asks only whether any of
        // them has the character. A font that can't be read gives a warning and is left out.
        std::vector<std::shared_ptr<engine::FontFace>> faces = engine::FontFace::SystemFaces();
        for (const std::string& path : paths) {
            if (!IsFont(path)) continue;
            try {
                faces.push_back(engine::FontFace::FromBytes(File::ReadAllText(options.contentFolder + "/" + path)));
            } catch (const Error& error) {
                Warn(fmt::format("{}: the client can't read the font: {}", path, error.what()));
            }
        }
        // Remembers the answer for each character, so the faces are searched once for it however
        // often the texts use it.
        std::map<char32_t, bool> drawable;
        const auto isDrawable = [&](char32_t code) {
            // The false is a placeholder: a new entry gets its real answer just below, a known one
            // is returned as it is.
            const auto [known, isNew] = drawable.emplace(code, false);
            if (isNew)
                known->second = std::ranges::any_of(faces, [&](const auto& face) { return face->HasCharacter(code); });
            return known->second;
        };
        for (const std::string& path : paths) {
            const std::optional<LanguageFile> kind = LanguageFileAt(path);
            if (!kind) continue;
            for (const LanguageEntry& entry :
                 LanguageEntries(File::ReadAllBytes(options.contentFolder + "/" + path), *kind)) {
                std::string missing;
                // Begins anew for each entry, so a character is named once per text but again in
                // the next text that uses it.
                std::set<char32_t> told;
                for (std::string_view rest = entry.text; !rest.empty();) {
                    const std::string_view before = rest;
                    const char32_t code = TakeCodePoint(rest);
                    // Control characters such as tabs and line breaks are not drawn and so not
                    // missed. The insert comes last, so only undrawable characters are recorded as
                    // told.
                    if (code < 0x20 || isDrawable(code) || !told.insert(code).second) continue;
                    // TakeCodePoint has shortened `rest` from the front, so the difference in
                    // length is the character's bytes: from 5 to 3 left, the first 2 bytes are
                    // shown.
                    missing += fmt::format("{}\"{}\" (U+{:04X})", missing.empty() ? "" : ", ",
                                           before.substr(0, before.size() - rest.size()), static_cast<uint32_t>(code));
                }
                if (missing.empty()) continue;
                Warn(
                    fmt::format("{}: line {}: the text of \"{}\" holds {}, which no font of the client draws, so a "
                                "label leaves it out",
                                path, entry.line, entry.key, missing));
            }
        }
    }

    /// What the client reads otherwise than it was written is the writer's to judge, unless told to refuse it.
    void Warn(const std::string& warning) {
        if (options.refuseWarnings) {
            // The warning is passed as an argument, not as the format, since it may hold braces.
            Refuse("{}", warning);
        } else {
            options.Warn(warning);
        }
    }

    // Enters the bundle of the target as a dependency of the bundle of the path. The order of the
    // cases matters: a target among the packaged resources needs no bundle, a packaged resource
    // may refer to nothing else, and only a target that is really in the plan can be depended on.
    // Two files of one bundle need no entry.
    void AddDependency(const std::string& path, const std::string& target) {
        if (target.starts_with(Resources::PathPrefix)) return;
        const auto holder = plan.find(BundlePathOf(target));
        if (path.starts_with(Resources::PathPrefix)) {
            Refuse("{} refers to {}, but a packaged resource must load without any bundle", path, target);
        } else if (holder == plan.end() || !holder->second.content.files.contains(target)) {
            Refuse("{} refers to {}, which no bundle holds under that name", path, target);
        } else if (holder->first != BundlePathOf(path)) {
            plan.at(BundlePathOf(path)).dependencies.insert(holder->first);
        }
    }

    // A bundle takes its file name from the settings, or else the MD5 of its path with the bundle
    // suffix.
    void NameBundles() {
        std::map<std::string, std::string> owners;
        for (auto& [path, bundle] : plan) {
            const auto given = settings.fileNames.find(path);
            bundle.fileName = given != settings.fileNames.end()
                                  ? given->second
                                  : AssetManager::GetMD5WithString(path) + ResVO::BundleSuffix;
            const ResVO record(GameVersionABVO{.pathName = path, .guidName = bundle.fileName}, false);
            bundle.content.name = record.GetBundleName();

            if (Contains(bundle.fileName, "_")) {
                Refuse("the file name {} of {} holds a \"_\", at which the client would cut it", bundle.fileName, path);
            } else if (bundle.fileName != bundle.content.name + ResVO::BundleSuffix ||
                       !InstalledFiles::IsSafe(record)) {
                Refuse("the file name {} of {} is not a relative path whose only suffix is {}", bundle.fileName, path,
                       ResVO::BundleSuffix);
            } else if (const auto [owner, isNew] = owners.emplace(bundle.fileName, path); !isNew) {
                Refuse("{} and {} have the same file name", owner->second, path);
            }
        }
        // A setting for a path that is no bundle would otherwise have no effect and go unnoticed,
        // as after a folder was renamed.
        for (const auto& [path, fileName] : settings.fileNames) {
            if (!plan.contains(path))
                Refuse("{} names a file for {}, which is no bundle", PackSettings::FileName, path);
        }
    }

    void CheckSynchronousBundles() {
        for (const auto& [path, bundle] : plan) {
            // New for each synchronous bundle, so a dynamic bundle that two of them need is
            // reported once for each.
            std::set<std::string> seen;
            if (settings.IsSynchronous(path)) CheckShipped(path, path, seen);
        }
    }

    // Follows the dependencies to any depth, starting with the synchronous bundle itself, which
    // therefore can't be dynamic either. `seen` keeps bundles that depend on each other from an
    // endless recursion.
    void CheckShipped(const std::string& path, const std::string& synchronous, std::set<std::string>& seen) {
        if (!seen.insert(path).second) return;
        if (settings.IsDynamic(path))
            Refuse("{} can't be dynamic: a synchronous load of {} needs it", path, synchronous);
        for (const std::string& dependency : plan.at(path).dependencies) CheckShipped(dependency, synchronous, seen);
    }

    const PackOptions& options;
    const PackSettings& settings;
    engine::ContentFolder folder;
    /// Made for the first script.
    std::optional<LuaState> lua;
    BundlePlan plan;
    /// By bundle and asset name.
    std::map<std::pair<std::string, std::string>, std::string> pathsByName;
    // A single entry makes Run throw.
    std::vector<std::string> faults;
};

}  // namespace

BundlePlan PlanBundles(const PackOptions& options, const PackSettings& settings) {
    return Planner(options, settings).Run();
}

// Lists the files of the folder first, then those of each folder below it. Names that start with a
// dot are left out, a folder with all it holds, and a folder that doesn't exist gives an empty
// list.
std::vector<std::string> ListContent(const std::string& root, const std::string& folder) {
    const std::string here = root + "/" + folder;
    std::vector<std::string> paths;
    if (!Directory::Exists(here) || Path::GetFileName(folder).starts_with('.')) return paths;
    for (const std::string& file : Directory::GetFiles(here)) {
        // Takes off the root and its slash: with the root "content", "content/Resources/a.png"
        // becomes "Resources/a.png".
        if (!Path::GetFileName(file).starts_with('.')) paths.push_back(file.substr(root.size() + 1));
    }
    for (const std::string& below : Directory::GetDirectories(here)) {
        std::ranges::move(ListContent(root, below.substr(root.size() + 1)), std::back_inserter(paths));
    }
    return paths;
}

}  // namespace zorva
