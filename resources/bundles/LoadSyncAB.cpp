/*
 * Gives an asset inside the call: finds the version record, takes the registered bundle or opens
 * its file, does the same for the dependencies, and then asks the bundle for the asset. What it
 * opens goes into the adapter's registry, where the asynchronous loads find it too. A request
 * without a record or a bundle that opens is logged and gives an empty value.
 */
#include "resources/bundles/LoadSyncAB.h"

#include "core/log/LogHost.h"
#include "core/log/LogManager.h"
#include "resources/TypeAB.h"
#include "resources/bundles/ABAdapter.h"
#include "resources/bundles/ABAsset.h"
#include "resources/version/GameVersion.h"

namespace zorva {
namespace {

Value Refuse(const std::string& warning) {
    LogManager::instance().LogWarning(warning);
    return {};
}

}  // namespace

Value LoadSyncAB::JLoadSyncFromFile(const std::string& pathName, bool isABPackage) {
    const ResVOPtr record = GameVersion::instance().GetResVOByAssetPath(pathName);
    if (!record) {
        Refuse(fmt::format("{}  == 找不到对应ab资源,stack:{}\n", pathName, __func__));
        LogAskedFor(pathName);
        return {};
    }
    const std::string realPath = record->realPath();

    auto bundle = _abAdapter.GetAB(realPath);
    std::optional<Dependencies> unresolved;
    if (!bundle || !bundle->childList()) {
        // Looked up before the file is opened, so that a missing record leaves nothing open. A
        // registered bundle whose dependencies are known skips this.
        unresolved = FindDependencies(record->wwwPath());
        if (!unresolved) return {};
    }
    if (bundle) {
        bundle->isDiscard = false;
        bundle->AddParent(record->wwwPath());
    } else if (record->NeedsUnpacking()) {
        return Refuse("暂时并不支持同步加载一个压缩的文件 ：" + realPath + " !");
    } else {
        bundle = Open(record, false);
        if (!bundle) return Refuse("Failed to load AssetBundle：" + realPath + "!");
    }
    bundle->isABPackage = isABPackage;
    // Opened before the fetch below, as the asset may refer to assets in them.
    if (unresolved) bundle->SetChildList(LoadDependencies(*unresolved, realPath));
    return bundle->GetAssetByName(
        AssetRequest{TypeAB::GetFileABName(pathName), {}, {}, pathName, LogHost::Current().CallingScript()});
}

std::vector<std::string> LoadSyncAB::LoadDependencies(const Dependencies& dependencies, const std::string& parentPath) {
    std::vector<std::string> realPaths;
    for (const ResVOPtr& record : dependencies) {
        // The path goes into the list first, so it stays there even if the open fails.
        auto bundle = _abAdapter.GetAB(realPaths.emplace_back(record->realPath()));
        if (!bundle) bundle = Open(record, true);
        if (!bundle) {
            LogManager::instance().LogWarning("Failed to load AssetBundle!");
            continue;
        }
        bundle->isDiscard = false;
        bundle->AddParent(parentPath);
    }
    return realPaths;
}

std::shared_ptr<ABAsset> LoadSyncAB::Open(const ResVOPtr& record, bool isDependency) {
    engine::AssetBundle* opened = AssetManager::AssetBundle_LoadFromFile(record->realPath());
    if (!opened) return nullptr;
    const auto bundle = std::make_shared<ABAsset>(record->realPath(), opened, isDependency, record);
    // Registered only once it is open, so a failed open leaves no entry and a later request can
    // try again.
    _abAdapter.AddAB(bundle->path(), bundle);
    return bundle;
}

}  // namespace zorva
