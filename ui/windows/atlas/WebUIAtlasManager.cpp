/*
 * Two jobs share this manager. An atlas request is answered at once when the asset is loaded;
 * otherwise it is counted in `_loadingDic` until `OnLoaded` passes the result to `HandOver`. A
 * spinner comes from the pool or the template, is tied to its image in `_uiDict`, and leaves
 * through `Recovery`, which pools or destroys it. `_loopCheck` holds those whose state the next
 * `LoopCheck` must look at.
 */
#include "ui/windows/atlas/WebUIAtlasManager.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "core/PredefineUtil.h"
#include "core/log/LogManager.h"
#include "engine/Engine.h"
#include "engine/device/Console.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "resources/bundles/ABAsset.h"
#include "resources/pools/UIAtlasLoadVO.h"
#include "ui/widgets/graphics/ImageEx.h"
#include "ui/windows/atlas/WebLoadingUI.h"
#include "ui/windows/layers/UIManager.h"

namespace zorva::ui {

using namespace engine;

namespace {

bool IsBundleOpen(std::string_view path) {
    const std::shared_ptr<ABAsset> bundle = AssetManager::GetAB(path);
    return bundle && bundle->abState == ABAsset::ABState::LoadOk;
}

// A handle whose spinner is already gone is skipped, so the lists may be passed through without a
// check.
void DestroySpinner(const Handle<WebLoadingUI>& ui) {
    if (ui) Destroy(ui->GetGameObject());
}

}  // namespace

void WebUIAtlasManager::Describe(TypeBuilder<WebUIAtlasManager>& type) {
    type.StaticProperty("instance", [] { return &instance(); })
        .Method("GetRes", &WebUIAtlasManager::GetRes, {nullptr})
        .Method("checkLoad", &WebUIAtlasManager::checkLoad)
        .Method("CheckUnLoad", &WebUIAtlasManager::CheckUnLoad)
        .Method("SetObject", &WebUIAtlasManager::SetObject)
        .Method("AddSprite", &WebUIAtlasManager::AddSprite)
        .Method("RemoveSprite", &WebUIAtlasManager::RemoveSprite)
        .Method("GetUI", &WebUIAtlasManager::GetUI)
        .Method("Recovery", &WebUIAtlasManager::Recovery)
        .Method("AddToCheck", &WebUIAtlasManager::AddToCheck)
        .Method("AddCloneTest", [](WebUIAtlasManager& manager, WebLoadingUI& ui) { manager.AddToCheck(ui); })
        .Method("LoopCheck", &WebUIAtlasManager::LoopCheck)
        .Method("DestroyAll", &WebUIAtlasManager::DestroyAll)
        // Scripts call it, but there is nothing to check.
        .Method("CheckSprite", [](WebUIAtlasManager&, const Rest&) {});
}

WebUIAtlasManager& WebUIAtlasManager::instance() {
    return Engine::Get<WebUIAtlasManager>();
}

// Atlases.

void WebUIAtlasManager::GetRes(const std::string& path, const Callback& callBack, const Value& targetObject,
                               const Value& param) {
    const auto record = UIAtlasLoadVO::CreateVO(path, callBack, targetObject, param);
    const Value loaded = PredefineUtil::IS_RESOURCES ? _res[path] : AssetManager::GetAssetsByPath(path);
    // Here the callback runs before `GetRes` returns, so a caller must have its own state ready
    // before it asks.
    if (!loaded.IsAbsent()) return HandOver(loaded, *record);

    // A count and not a flag, since one path can be asked for repeatedly: two requests make 2, the
    // first completion leaves 1 and the second removes the entry, which lets `checkLoad` turn
    // false. It is raised before the load starts, so that even an immediate completion finds it.
    ++_loadingDic[path];
    AssetManager::LoadAssetBackground(path, Callback(this, &WebUIAtlasManager::OnLoaded), record, false, 0);
}

void WebUIAtlasManager::OnLoaded(const Value& asset, const Value& parm) {
    const auto* record = parm.TryAs<UIAtlasLoadVO>();
    if (!record) return LogManager::instance().LogWarning("UIAtlas加载回调资源 回调参数为空，无法处理资源");

    // After `DestroyAll` a late completion finds no count, which is why a missing entry is
    // accepted.
    if (int* pending = _loadingDic.Find(record->path); pending && --*pending < 1) _loadingDic.Remove(record->path);
    const Dependency dependency{record->path, ""};
    if (!PredefineUtil::IS_RESOURCES &&
        !AssetManager::AddCustomLoadDependencies(dependency.path, dependency.parentPath))
        _checkList.push_back(dependency);
    HandOver(asset, *record);
}

void WebUIAtlasManager::HandOver(Value asset, const UIAtlasLoadVO& record) {
    // A failed load is only logged. The callback is not called, so the requester learns nothing of
    // the failure from here.
    if (asset.IsAbsent()) return Console::Log("UGUIAtlas 回调到业务 参数为空" + record.path);
    // A target that is gone, or was no object to begin with, ends the request silently.
    if (!record.targetObject.TryAs<Object>()) return;
    if (PredefineUtil::IS_RESOURCES) {
        Value& kept = _res[record.path];
        // The first delivery makes the copy of the material, and later ones for the path hand out
        // that same copy. When two loads of one path overlap, the second finds it here and makes
        // no other. A change to the material thus shows for all its users.
        if (kept.IsAbsent()) kept = Instantiate(asset.As<Material>());
        asset = kept;
    }
    if (record.callBack) record.callBack(asset, record.param);
}

void WebUIAtlasManager::CheckUnLoad() {
    // The list is emptied before the walk, so each entry is examined in one call only.
    for (const auto& [path, parentPath] : std::exchange(_checkList, {})) {
        if (IsBundleOpen(path) && IsBundleOpen(parentPath)) {
            AssetManager::AddCustomLoadDependencies(path, parentPath);
        } else {
            Console::Log(fmt::format("检测AB资源出现游离数据：AB包：{}，依赖包：{}", path, parentPath));
        }
    }
}

// Spinners.

void WebUIAtlasManager::SetObject(GameObject* obj) {
    _oriUIObject = obj;
}

void WebUIAtlasManager::AddSprite(ImageEx& target) {
    const Handle<ImageEx> image = &target;
    // An image keeps one spinner, and a repeated request just restarts its wait. If that spinner
    // has been destroyed, the code goes on to fetch another, and `Set` replaces the dead entry.
    if (const auto* attached = _uiDict.Find(image); attached && *attached) return (*attached)->DoShow();
    WebLoadingUI* ui = GetUI();
    if (!ui) return;

    const Vector2 size = Require(RectTransform::Of(target.GetTransform())).GetSizeDelta();
    Transform& transform = *ui->GetTransform();
    transform.SetParent(target.GetTransform(), false);
    transform.SetLocalPosition(Vector3::Zero);
    // The scale has to be set again because `Pool` leaves it at zero. A negative size in either
    // direction flattens the spinner: (-20, 40) has the minimum -20 and gives the scale (0, 0, 1).
    transform.SetLocalScale(std::min(size.x, size.y) < 0 ? Vector3(0, 0, 1) : Vector3::One);
    // This comes before the activation, so that a pooled spinner does not appear with its sign
    // still showing from its last use.
    ui->DoShow();
    ui->GetGameObject()->SetActive(true);
    _uiDict.Set(image, ui);
}

void WebUIAtlasManager::RemoveSprite(ImageEx* target) {
    const Handle<WebLoadingUI>* attached = _uiDict.Find(Handle(target));
    if (!attached) return;
    // `Recovery` removes the map entry that `attached` points into, so the handle is copied first.
    const Handle<WebLoadingUI> ui = *attached;
    std::erase(_loopCheck, ui);
    // The spinner of an inactive image is destroyed; that of an active one goes to the pool.
    Recovery(ui.get(), !target->GetGameObject()->IsActiveInHierarchy());
}

WebLoadingUI* WebUIAtlasManager::GetUI() {
    WebLoadingUI* ui = TakeSpinner();
    if (!ui) return nullptr;
    // A pooled spinner does not wake again and still has the state of its last use, perhaps
    // `Done`, with which a check would take it back.
    ui->state = WebLoadingUI::InUse;
    std::erase(_loopCheck, ui);  // A new one has listed itself.
    return ui;
}

WebLoadingUI* WebUIAtlasManager::TakeSpinner() {
    // Pooled spinners may have been destroyed elsewhere. Their empty handles are dropped until a
    // live one turns up, oldest first.
    while (!_cache.empty()) {
        WebLoadingUI* pooled = _cache.front().get();
        _cache.pop_front();
        if (pooled) return pooled;
    }
    if (!_oriUIObject) return nullptr;
    GameObject* copy = Instantiate(_oriUIObject.get());
    copy->SetActive(true);  // If it woke later, it would take itself for a stray.
    return &Require(copy->GetComponent<WebLoadingUI>());
}

void WebUIAtlasManager::Recovery(WebLoadingUI* ui, bool dispose) {
    for (const auto& [image, attached] : _uiDict) {
        // Entries whose spinner has died are swept out along the way, which is all that happens
        // for a null `ui`. The key is copied because `image` refers into the entry being removed.
        if (!attached || attached == ui) _uiDict.Remove(Handle(image));
    }
    if (!ui) return;
    // Recovering a spinner that is already pooled must not list it twice, or two images would be
    // given the same one.
    std::erase(_cache, ui);
    try {
        dispose ? DestroySpinner(ui) : Pool(*ui);
    } catch (const std::exception& error) {
        // The exception stops here, so that `LoopCheck` can go on with its other spinners.
        Console::Log(fmt::format("WebUIAtlasManager.Recovery{},", error.what()));
    }
}

void WebUIAtlasManager::Pool(WebLoadingUI& ui) {
    // Leaving the image's hierarchy first keeps the pooled spinner from being destroyed along with
    // the image.
    ui.GetTransform()->SetParent(UIManager::Instance().GetLayerTransform(eUILayer::Layer_Pool), false);
    ui.GetTransform()->SetLocalScale(Vector3::Zero);
    // With 31 spinners waiting, the next one is destroyed instead of kept.
    if (_cache.size() >= PoolCapacity) return DestroySpinner(&ui);
    ui.GetGameObject()->SetActive(false);
    _cache.push_back(&ui);
}

bool WebUIAtlasManager::AddToCheck(WebLoadingUI& ui) {
    if (std::find(_loopCheck.begin(), _loopCheck.end(), &ui) != _loopCheck.end()) return false;
    _loopCheck.push_back(&ui);
    return true;
}

void WebUIAtlasManager::LoopCheck() {
    // The list is swapped out, so a spinner that is added during the walk waits for the next call.
    // Being listed buys one look: a spinner with state 0 or 1 is left alone and must be added
    // again to be looked at later.
    for (const Handle<WebLoadingUI>& ui : std::exchange(_loopCheck, {})) {
        if (!ui) continue;
        if (ui->state < 0) {
            Recovery(ui.get(), true);
        } else if (ui->state >= WebLoadingUI::Done) {
            Recovery(ui.get(), !ui->GetGameObject()->IsActiveInHierarchy());
        }
    }
}

void WebUIAtlasManager::DestroyAll() {
    // With neither template nor pool, `GetUI` gives null until `SetObject` is called again.
    _oriUIObject.reset();
    _res.Clear();
    _checkList.clear();
    _loadingDic.Clear();

    std::ranges::for_each(_loopCheck, DestroySpinner);
    _loopCheck.clear();
    for (const auto& [image, ui] : _uiDict) DestroySpinner(ui);
    _uiDict.Clear();
    std::ranges::for_each(_cache, DestroySpinner);
    _cache.clear();
    UIAtlasLoadVO::Clear();
}

}  // namespace zorva::ui
