#pragma once

#include "resources/bundles/ABAsset.h"
#include "resources/bundles/Dependencies.h"
#include "resources/download/DownLoadResComponent.h"

namespace zorva {

class ABAdapter;

/// Serves the asynchronous loads: has missing files downloaded and compressed ones unpacked, then registers the bundle
/// and its dependencies and leaves the request with it. Owned by the asset manager.
class LoadAsynAB : public Object {
public:
    /// The index of a load that is not a background load.
    static constexpr int FrontIndex = -1;

    explicit LoadAsynAB(ABAdapter& adapter);

    void JLoadAsynFromFile(const std::string& pathName, const LoadCallback& action, const Value& parm, bool isABPackage,
                           int backgrounpIndex);
    /// Has them opened, makes the parent their user, and gives their real paths.
    std::vector<std::string> LoadDependencies(const Dependencies& dependencies, const std::string& parentPath);
    bool CheckResInDown(std::string_view path, float& progress, int& totalSize) const;
    bool AddCunstomLoadDependenciesAsset(const std::string& realPath, const std::string& parentPath);
    /// Gives up every download and every wait for an unpack, without calling back.
    void Reset();

private:
    /// A bundle that the write worker is unpacking.
    struct CompressVO {
        /// Its real path.
        std::string pathGUId;
        /// The real path of the bundle that needs it; empty when it was asked for directly.
        std::string parentUrl;
        std::vector<AssetRequest> requests;

        bool isDependencies() const { return !parentUrl.empty(); }
        void AddAction(AssetRequest request) { requests.push_back(std::move(request)); }
    };

    void JoinRegistered(ABAsset& bundle, const ResVO& record, const AssetRequest& request);
    void AddABAsset(ABAsset& bundle, const std::vector<AssetRequest>& requests);
    void AddDependenciesAsset(const std::string& realPath, const std::string& parentPath, const ResVOPtr& record);
    std::shared_ptr<ABAsset> Register(const std::string& realPath, const ResVOPtr& record);

    void LoadCompress(const ResVOPtr& record, CompressVO waiting);
    void DecompressCompeteBack(const std::string& fileName, const ResVOPtr& record);
    void DecompressErrorBack(const std::string& fileName, const ResVOPtr& record);
    std::optional<CompressVO> TakeCompressVO(const ResVO& record);

    DownLoadResComponent& ComponentFor(int backgrounpIndex);
    void OnGroupLoadComplete(DownLoadResComponent& component, const DownLoadResVOGroup& group);
    void OnGroupLoadError(DownLoadResComponent& component) { CheckRestartComponent(component); }
    bool OnCheckResExclude(DownLoadResComponent& component, const ResVO& record);
    void CheckRestartComponent(DownLoadResComponent& component);

    ABAdapter& _abAdapter;
    DownLoadResComponent _mainDownComponent{DownLoadResComponent::DownLoadType::front};
    DownLoadResComponent _backgroundDownComponent{DownLoadResComponent::DownLoadType::back};
    DownLoadResComponent _bigBackgoundDownComponent{DownLoadResComponent::DownLoadType::big_back};
    const std::array<DownLoadResComponent*, 3> components{&_mainDownComponent, &_backgroundDownComponent,
                                                          &_bigBackgoundDownComponent};
    /// By bundle file name.
    OrderedMap<std::string, CompressVO> _compressvoList;
};

}  // namespace zorva
