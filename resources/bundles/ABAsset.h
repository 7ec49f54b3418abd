#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "resources/AssetManager.h"

namespace zorva {

namespace engine {
class Routine;
}

/// A request that waits for its bundle.
struct AssetRequest {
    std::string name;
    LoadCallback action;
    Value parm;
    /// The full resource path that was asked for, and the script's file and line that asked; these name a request
    /// that its bundle cannot answer.
    std::string path;
    std::string askedAt;

    /// What the action throws is logged, so that those who wait behind it are answered too.
    void Answer(const Value& asset) const;
};

/// One bundle of the registry: its state, its dependencies, its users and those who wait for it. The assets taken from
/// it are its reference count. Always shared, since a release takes it out of the registry while it is in use.
class ABAsset : public Object {
public:
    enum class ABState { Decompress, Loading, LoadOk };

    static void Describe(TypeBuilder<ABAsset>& type);

    /// A bundle that must be unpacked first.
    ABAsset(std::string realPath, std::shared_ptr<ResVO> record);
    /// A bundle that is open, or without `bundle` is still to be opened.
    ABAsset(std::string realPath, engine::AssetBundle* bundle, bool isDependency, std::shared_ptr<ResVO> record);
    ~ABAsset() override;

    const std::string& path() const { return _path; }
    const std::shared_ptr<ResVO>& resVO() const { return _resVO; }
    void SetResVO(std::shared_ptr<ResVO> record) { _resVO = std::move(record); }
    /// The real paths of the dependencies; nothing until a loader has resolved them.
    const std::optional<std::vector<std::string>>& childList() const { return _childList; }
    void SetChildList(std::optional<std::vector<std::string>> children) { _childList = std::move(children); }
    float progress() const;

    void InitAssetData(std::shared_ptr<engine::AssetBundleCreateRequest> request, engine::AssetBundle* bundle);
    /// Takes the bundle from a finished request, or else from those that the engine holds.
    void InitAssetBundle();
    /// Notices that the open has finished.
    void ActionLoading();
    void Update() { ActionLoading(); }

    Value GetAssetByName(const std::string& name);
    /// Fetches as above, and warns, naming the request's path and script line, when the bundle holds no such asset.
    Value GetAssetByName(const AssetRequest& request);
    /// Calls back at once when the bundle is open, else from `UpdateBack`.
    void Answer(const AssetRequest& request);
    /// Imports over several frames, and calls `action(asset, name)`.
    engine::Routine GetAssetByNameAsync(std::string name, Callback action);
    void UpdateBack();

    void AddParent(const std::string& key) { _parentMap.Set(key, true); }
    void RemoveParent(std::string_view key);
    void ClearParent() { _parentMap.Clear(); }
    /// Whether the bundle has users.
    bool HasDependencies() const { return !_parentMap.empty(); }
    /// A bundle that was asked for directly is its own user.
    void SetIsDependencies(bool isDependency);
    void AddChild(std::string realPath);
    void AddParentSelf(const std::string& manifestName);

    void ClearAssets() { _assets.Clear(); }
    /// Lets go of one asset, of none (""), or of all (no path), and unloads the bundle if then it holds none.
    void Destory(std::optional<std::string_view> assetPath = std::nullopt);
    /// Takes a bundle that will never open out of the registry, and gives the requests that were waiting.
    std::vector<AssetRequest> Abandon();
    /// Reads the rest of a bundle that is being opened in the background.
    void FinishOpening();

    ABState abState = ABState::Decompress;
    bool isDiscard = false;
    /// Every fetch gives the list of all the bundle's assets.
    bool isABPackage = false;

private:
    /// The answer that needs no bundle, if there is one: a cached asset, or nothing for a fetch that is refused.
    std::optional<Value> AnswerWithoutBundle(const std::string& name) const;
    void Unload();
    void ReleaseDependencies();
    void ReleaseDependants();

    Handle<engine::AssetBundle> _assetbundle;
    std::shared_ptr<engine::AssetBundleCreateRequest> _abRequest;
    OrderedMap<std::string, Value> _assets;
    std::optional<std::vector<std::string>> _childList;
    OrderedMap<std::string, bool> _parentMap;
    std::string _path;
    std::shared_ptr<ResVO> _resVO;
    std::vector<AssetRequest> waiting;
    int sn;
};

}  // namespace zorva
