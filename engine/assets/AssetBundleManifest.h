#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/BundleFile.h"

namespace zorva::engine {

class ImportContext;

/// Which bundles each bundle needs. It is the only asset of a bundle of its own.
class AssetBundleManifest final : public Asset {
public:
    /// The direct dependencies of each bundle.
    using Dependencies = std::map<std::string, std::vector<std::string>>;

    /// The name under which its bundle gives it.
    static constexpr std::string_view AssetName = "assetbundlemanifest";
    static constexpr std::string_view Suffix = ".manifest";

    static void Describe(TypeBuilder<AssetBundleManifest>& type);
    static void Import(ImportContext& file);
    /// The manifest's bundle, for the packer.
    static BundleFile Pack(std::string bundleName, const Dependencies& dependencies);

    explicit AssetBundleManifest(Dependencies dependencies) : dependencies(std::move(dependencies)) {}

    std::vector<std::string> GetAllAssetBundles() const;
    /// These are empty for an unknown bundle.
    std::vector<std::string> GetDirectDependencies(const std::string& bundle) const;
    /// Direct and indirect ones, each once and never the bundle itself, in the manifest's order (by name).
    std::vector<std::string> GetAllDependencies(const std::string& bundle) const;

private:
    Dependencies dependencies;
};

}  // namespace zorva::engine
