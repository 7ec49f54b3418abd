/*
 * Boots the resource layer inside the current test engine and takes it down again. Start prepares
 * paths and platform, then hands over to nested callbacks: pack manager, manifests, unpack, and at
 * the end isStarted. The chain may outlast the call, so a caller steps frames through RunUntil
 * until the flag is set. Stop undoes the start, and Start may follow it on the same object.
 */
#include "tests/resources/support/ResourceClient.h"

#include "core/files/AppLocation.h"
#include "core/files/PersistentFileUtil.h"
#include "core/files/StreamingFileUtil.h"
#include "engine/Engine.h"
#include "engine/device/Application.h"
#include "engine/scene/Timers.h"
#include "platform/PlatformManager.h"
#include "resources/CommonAssetManager.h"
#include "resources/ResourceTypes.h"
#include "resources/bundles/AssetPackManager.h"
#include "resources/download/DynamicDownManager.h"
#include "resources/files/StreamingAssetsCopyUtil.h"
#include "resources/unpack/DecompressPackage.h"
#include "resources/update/ResManager.h"
#include "resources/version/GameVersion.h"

namespace zorva::testing {
namespace {

using namespace engine;

class Root final : public Behaviour {
    void Update() override { AssetManager::Update(); }
};

}  // namespace

ResourceClient::ResourceClient() {
    RegisterResourceTypes();
    Set(this);
}

ResourceClient::~ResourceClient() {
    Set(nullptr);
}

void ResourceClient::Start() {
    AppLocation::Set({.platform = PlatformGroup::Desktop,
                      .dataPath = Application::GetDataPath(),
                      .persistentDataPath = Application::GetPersistentDataPath(),
                      .streamingAssetsPath = Application::GetStreamingAssetsPath(),
                      .isPackaged = &StreamingAssetsCopyUtil::FileIsInStreamingAssets});
    StreamingFileUtil::InitStreamPath();
    PersistentFileUtil::InitPersistentPath();
    PlatformManager::instance().InitPlatformInfo();
    PlatformManager::instance().Init();

    // Stop leaves the flag as it was, so a second Start must clear it; otherwise a wait on
    // IsStarted would end at once on the former run's value.
    isStarted = false;
    AssetManager::gameStartMono = root = GameObject::Create("ResourceRoot")->AddComponent<Root>();
    DontDestroyOnLoad(root.get());
    ResManager::instance().Init();
    GameVersion::instance().InitGameVersionConfig();
    // Both lambdas hold this, so the client has to outlive the chain.
    AssetPackManager::Init([this] { AssetManager::LoadAllManifest([this] { Unpack(); }); });
}

void ResourceClient::Unpack() {
    auto* unpack = GameObject::Create("DecompressPackage", root->GetTransform())->AddComponent<DecompressPackage>();
    unpack->DoDecompress([this] {
        const GameVersion& version = GameVersion::instance();
        // Written only after the unpack has finished, so a run that ends earlier does not record
        // the new version's time.
        if (version.IsNewApp()) GameVersion::SaveVersionTime(version.resVersionTime);
        isStarted = true;
    });
}

void ResourceClient::Stop() {
    // The root goes first, so that AssetManager::Update no longer runs from a frame once the
    // managers are emptied.
    DestroyImmediate(root->GetGameObject());
    timers::CancelAll();
    DynamicDownManager::instance().StopThread();
    AssetManager::DestroyAll();
    CommonAssetManager::DestroyAll();
    sheets.Clear();
    alert.reset();
}

bool ResourceClient::RunUntil(const std::function<bool()>& condition) {
    // A bound for a hang, not a measure: under the sanitizers on a busy machine an update takes a while.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(240);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Engine::Current().Step(0.002);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void ResourceClient::CallAlertWindow(const std::string& content, const std::string& button, const Callback& onClick,
                                     const Value& clickParam) {
    // A second call replaces an alert that is still open, along with its click.
    alert = {content, button, [=] { Callback{onClick}(Value(clickParam)); }};  // Copies: a click may close the alert.
}

}  // namespace zorva::testing
