#pragma once

#include <deque>

#include "base/Callback.h"

namespace zorva {
class UIAtlasLoadVO;
namespace engine {
class GameObject;
}
}  // namespace zorva

namespace zorva::ui {

class ImageEx;
class WebLoadingUI;

/// Loads atlases in the background for the scripts, and pools the spinners that they show meanwhile. Owned by the
/// engine.
class WebUIAtlasManager : public Object {
public:
    static void Describe(TypeBuilder<WebUIAtlasManager>& type);
    static WebUIAtlasManager& instance();

    static constexpr size_t PoolCapacity = 31;

    /// Calls `callBack(asset, param)`, unless `targetObject` is gone by then.
    void GetRes(const std::string& path, const Callback& callBack, const Value& targetObject, const Value& param);
    /// Whether a `GetRes` is pending.
    bool checkLoad() const { return !_loadingDic.empty(); }
    /// After a scene load: reports the atlases that were loaded since the last and belong to no bundle.
    void CheckUnLoad();

    /// The template of the spinners; without one there are none.
    void SetObject(engine::GameObject* obj);
    void AddSprite(ImageEx& target);
    void RemoveSprite(ImageEx* target);
    WebLoadingUI* GetUI();
    /// Takes a spinner off its image, and destroys or pools it.
    void Recovery(WebLoadingUI* ui, bool dispose);
    /// Has the next `LoopCheck` look at its state. False when it is listed already.
    bool AddToCheck(WebLoadingUI& ui);
    /// Once a frame, in the late update.
    void LoopCheck();

    /// For the soft restart.
    void DestroyAll();

private:
    struct Dependency {
        std::string path;
        std::string parentPath;
    };

    void OnLoaded(const Value& asset, const Value& parm);
    void HandOver(Value asset, const UIAtlasLoadVO& record);
    WebLoadingUI* TakeSpinner();
    void Pool(WebLoadingUI& ui);

    /// Only for a build without bundles.
    OrderedMap<std::string, Value> _res;
    std::vector<Dependency> _checkList;
    OrderedMap<std::string, int> _loadingDic;

    Handle<engine::GameObject> _oriUIObject;
    std::deque<Handle<WebLoadingUI>> _cache;
    OrderedMap<Handle<ImageEx>, Handle<WebLoadingUI>> _uiDict;
    std::vector<Handle<WebLoadingUI>> _loopCheck;
};

}  // namespace zorva::ui
