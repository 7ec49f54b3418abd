/*
 * Turns the table of bundle dependencies into a bundle with one JSON file, reads that file back as
 * an asset, and answers queries about it. Pack writes an object that maps each bundle name to an
 * array of names, which is the shape that Import reads back. The queries work on the resulting map
 * and leave it unchanged.
 */
#include "engine/assets/AssetBundleManifest.h"

#include <set>

#include "base/TypeBuilder.h"
#include "engine/assets/Importer.h"
#include "engine/assets/MemberReader.h"

namespace zorva::engine {

void AssetBundleManifest::Describe(TypeBuilder<AssetBundleManifest>& type) {
    type.Base<Asset>()
        .Method("GetAllAssetBundles", &AssetBundleManifest::GetAllAssetBundles)
        .Method("GetDirectDependencies", &AssetBundleManifest::GetDirectDependencies)
        .Method("GetAllDependencies", &AssetBundleManifest::GetAllDependencies);
}

void AssetBundleManifest::Import(ImportContext& file) {
    file.Add<AssetBundleManifest>(file.GetName(), MemberReader(file).Read<Dependencies>(file.ParseJson()));
}

BundleFile AssetBundleManifest::Pack(std::string bundleName, const Dependencies& dependencies) {
    const JSONObject bundles;
    for (const auto& [bundle, needs] : dependencies) {
        const JSONArray list;
        for (const std::string& need : needs) list.Add(need);
        bundles.Set(bundle, list);
    }
    // The file's name without its suffix is AssetName, and Import names the asset after it, so
    // both ways of asking for the asset use the same word.
    return {std::move(bundleName), {{fmt::format("{}{}", AssetName, Suffix), ToBytes(bundles.ToString())}}};
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> bundles;
    for (const auto& [bundle, needs] : dependencies) bundles.push_back(bundle);
    return bundles;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& bundle) const {
    const auto found = dependencies.find(bundle);
    return found != dependencies.end() ? found->second : std::vector<std::string>();
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundle) const {
    std::set<std::string> reached{bundle};
    std::vector<std::string> unvisited{bundle};
    while (!unvisited.empty()) {
        // The argument refers into `unvisited`, so the pop has to come after this call.
        const std::vector<std::string> needs = GetDirectDependencies(unvisited.back());
        unvisited.pop_back();
        for (const std::string& need : needs) {
            // A name is queued only when it is new, so circular dependencies end. With a needing b
            // and c, and c needing a, the walk from a gives b and c.
            if (reached.insert(need).second) unvisited.push_back(need);
        }
    }
    reached.erase(bundle);
    return {reached.begin(), reached.end()};
}

}  // namespace zorva::engine
