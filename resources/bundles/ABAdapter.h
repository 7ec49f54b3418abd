#pragma once

#include <memory>
#include <string>

#include "base/Object.h"
#include "base/OrderedMap.h"

namespace zorva {

class ABAsset;
class ResVO;

/// The registry of the bundles that were asked for, by real path. Each frame it opens queued bundles and delivers the
/// callbacks of one. Owned by the asset manager.
class ABAdapter : public Object {
public:
    static constexpr int MAX_START_AB_ONE_FRAME = 999;

    static void Describe(TypeBuilder<ABAdapter>& type);

    void Init();
    void Update();

    // The queue of bundles to open.
    void AddReadyStartAb(const std::string& realPath) { _readyStartABAsync.TryAdd(realPath, true); }
    void removeReadyStartAb(std::string_view realPath) { _readyStartABAsync.Remove(realPath); }
    bool isReadyStartAb(std::string_view realPath) const { return _readyStartABAsync.Contains(realPath); }
    /// Enters the bundle in the queue of those whose callbacks are to be delivered.
    void AddLoadAsset(const std::string& realPath);

    bool HasAB(std::string_view realPath) const { return _abAssets.Contains(realPath); }
    std::shared_ptr<ABAsset> GetAB(std::string_view realPath) const;
    void AddAB(const std::string& realPath, std::shared_ptr<ABAsset> bundle);
    void DestroyAB(std::string_view realPath) { _abAssets.Remove(realPath); }

    void StopLoadAsset(std::string_view path);
    void DestroyAsset(std::string_view path);
    void DestroyAll();

    int GetLoadingCount() const;
    bool CheckHasLoading() const { return !_backListAsset.empty(); }

    bool isSyncLoadAB = true;

private:
    /// Paths without duplicates, oldest first.
    using PathQueue = OrderedMap<std::string, bool>;

    std::shared_ptr<ABAsset> TakeNextToOpen();
    void OpenQueued();
    void StartOpeningNext();
    void DeliverNext();
    bool AreDependenciesOpen(const ABAsset& bundle) const;
    std::shared_ptr<ABAsset> FindBundle(const ResVO* record) const;

    PathQueue _readyStartABAsync;
    OrderedMap<std::string, std::shared_ptr<ABAsset>> _abAssets;
    PathQueue _backListAsset;
};

}  // namespace zorva
