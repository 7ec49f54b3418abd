/*
 * Loads the packer's settings from the content folder and answers, for a resource path, how it is
 * to be treated. Parsing fills a default PackSettings key by key, so a key that is absent keeps
 * its default, and errors pass through Within with the key and the file they arose in. The path
 * questions are settled by looking for listed fragments anywhere in the path.
 */
#include "tools/pack/PackSettings.h"

#include <algorithm>

#include "base/Numbers.h"
#include "core/PathData.h"
#include "core/files/File.h"
#include "engine/assets/StrictJson.h"

namespace zorva {
namespace {

using namespace engine;

constexpr int MostPieces = 100;  // The client cleans up no more.
constexpr std::string_view AlwaysSynchronous[] = {PathData::AB_A_FLODER_LUA_PATH, PathData::AB_F_FLODER_GAME_DATA_PATH,
                                                  PathData::ILL_TARGET_DLL_PATH, "Scenes/WorldMap/config/"};

bool HasAny(std::string_view path, const auto& fragments) {
    // A fragment matches in the middle of a path as well as at its start. An empty one would match
    // every path, which is one reason why ReadFragments refuses it.
    return std::ranges::any_of(fragments, [&](std::string_view fragment) { return Contains(path, fragment); });
}

std::vector<std::string> ReadFragments(const JSONNode& list) {
    std::vector<std::string> fragments;
    for (const JSONNode& item : ExpectArray(list).Values()) {
        const std::string& fragment = fragments.emplace_back(ExpectText(item));
        // UncompressedList joins fragments with ";", so one that held a ";" would come out as two.
        if (fragment.empty() || Trim(fragment) != fragment || Contains(fragment, ";")) {
            Throw<FormatError>("\"{}\" is empty, has blanks at an end or holds a \";\"", fragment);
        }
    }
    return fragments;
}

PackSettings Parse(const JSONNode& root) {
    ExpectObject(root, {"version", "pieces", "loose", "dynamic", "synchronous", "fileNames", "assetPack"});
    PackSettings settings;
    const auto read = [&](std::string_view key, auto& setting, auto convert) {
        if (root.HasKey(key)) Within(key, [&] { setting = convert(root[key]); });
    };
    read("version", settings.version, ExpectText);
    read("loose", settings.loose, ReadFragments);
    read("dynamic", settings.dynamic, ReadFragments);
    read("synchronous", settings.synchronous, ReadFragments);
    read("assetPack", settings.assetPack, ExpectBool);
    read("pieces", settings.pieces, [](const JSONNode& node) {
        // A number too large for an int becomes the largest int instead of wrapping into the valid
        // range, so the check below refuses it.
        const auto count = SaturatingCast<int>(ExpectNumber(node));
        if (count < 1 || count > MostPieces) Throw<FormatError>("expected 1 to {}", MostPieces);
        return count;
    });
    read("fileNames", settings.fileNames, [](const JSONNode& node) {
        std::map<std::string, std::string> names;
        for (const auto& [path, name] : ExpectObject(node).Linq()) names[path] = ExpectText(name);
        return names;
    });
    return settings;
}

}  // namespace

PackSettings PackSettings::Load(const std::string& contentFolder) {
    const std::string path = contentFolder + "/" + FileName;
    // The settings file is optional: without it all defaults apply.
    if (!File::Exists(path)) return {};
    return Within(FileName, [&] { return Parse(ParseStrictJson(File::ReadAllText(path))); });
}

bool PackSettings::IsDynamic(std::string_view path) const {
    return HasAny(path, dynamic);
}

bool PackSettings::IsSynchronous(std::string_view path) const {
    // The settings can add to the built-in fragments but not take any away.
    return HasAny(path, AlwaysSynchronous) || HasAny(path, synchronous);
}

// The manifest is read before the unpack, and sound banks are played from where they lie.
std::string PackSettings::UncompressedList() const {
    return fmt::format("{};{};{}", PathData::MAIN_FEAST_NAME, PathData::URL_CUSTOM_ASSET, Join(loose, ";"));
}

}  // namespace zorva
