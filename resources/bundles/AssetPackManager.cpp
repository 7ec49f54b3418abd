/*
 * Answers where a packaged file lies: under its own name until `Init` has run, after that at an
 * offset in the asset pack. The mode, the pack and the pending callback share one `PackState`,
 * which the engine holds.
 */
#include "resources/bundles/AssetPackManager.h"

#include "engine/Engine.h"
#include "engine/device/Console.h"
#include "resources/bundles/AssetPack.h"

namespace zorva {
namespace {

struct PackState {
    std::optional<AssetPack> request;
    Callback _initAction;
    bool _openState = false;
};

PackState& State() {
    return engine::Engine::Get<PackState>();
}

}  // namespace

void AssetPackManager::Init(const Callback& callBack) {
    State()._openState = true;
    engine::Console::Log("ASSET_PACK:openState:True");
    State()._initAction = callBack;
    LoadAssetPackCoroutine();
    LoadAssetPackCallBack();
}

void AssetPackManager::LoadAssetPackCoroutine() {
    // A second `Init` keeps the pack that the first one read, but still runs its own callback.
    if (State().request) return;
    State().request.emplace(ASSET_PACK);
    engine::Console::Log("Init Assetpack True");  // A local pack is there as soon as it is asked for.
}

void AssetPackManager::LoadAssetPackCallBack() {
    // Emptied before the call, so that a callback that calls `Init` itself leaves nothing to be
    // run twice.
    if (const Callback action = std::exchange(State()._initAction, nullptr)) action();
}

bool AssetPackManager::openState() {
    return State()._openState;
}

AssetPackPathVO AssetPackManager::GetAssetPath(const std::string& assetName) {
    if (!openState()) return {.path = assetName};
    const AssetPack& pack = Require(State().request);
    if (const auto offset = pack.FindOffset(assetName)) return {.path = pack.GetPath(), .offset = *offset};
    engine::Console::Log("AssetPack 获取对应的资源在包体里面不存在 请检查：" + assetName);
    return {.assetName = assetName};
}

}  // namespace zorva
