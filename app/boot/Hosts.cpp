/*
 * Connects the lower layers to the managers above them: small adapters implement the host
 * interfaces and forward each call to a manager, an alert window or a sprite sheet. One Hosts
 * object owns the adapters by value and gives out their addresses in its constructor. The current
 * engine holds that object, and its destructor first closes the users of the adapters and then
 * takes the addresses back.
 */
#include "app/boot/Hosts.h"

#include "app/boot/GameManager.h"
#include "core/events/EventManager.h"
#include "core/files/AppLocation.h"
#include "core/log/LogHost.h"
#include "engine/Engine.h"
#include "engine/device/Application.h"
#include "engine/player/ReplayTarget.h"
#include "engine/scene/GameObject.h"
#include "net/ping/PingManager.h"
#include "net/socket/SocketConnection.h"
#include "platform/PlatformHost.h"
#include "platform/native/NativeServices.h"
#include "resources/AssetManager.h"
#include "resources/ResourceHost.h"
#include "resources/files/StreamingAssetsCopyUtil.h"
#include "resources/version/GameVersion.h"
#include "scripting/host/LuaManager.h"
#include "ui/localization/XLocalizationManager.h"
#include "ui/widgets/graphics/SpriteSheetData.h"
#include "ui/widgets/richtext/URichLabel.h"
#include "ui/windows/GameAlert.h"

namespace zorva {
namespace {

using engine::Application;

class GameLogHost final : public LogHost {
    std::string CurrentVersion() const override { return GameVersion::instance().curVersionTime; }
    void SendAnalyticsEvent(std::string_view name, const Table& values) override {
        Analytics::CustomEvent(name, values);
    }
    // The local shared pointer keeps the script server alive for the length of the call, even if
    // LuaManager drops its own. Without a server the answer is empty.
    std::string CallingScript(int outward) const override {
        const std::shared_ptr<LuaSvr> server = LuaManager::luaSvr;
        return server ? server->CallerLocation(outward) : "";
    }
};

class GamePlatformHost final : public PlatformHost {
    void AddPingManager(engine::GameObject& object) override { object.AddComponent<net::PingManager>(); }
    void SetWindowsTopAnchorSize(int pixels) override { LuaManager::windowsTopAnchorSize = pixels; }
    bool HasAssetsInNotAB(const std::string& path) const override { return AssetManager::HasAssetsInNotAB(path); }
    engine::Behaviour* gameStartMono() const override { return AssetManager::gameStartMono.get(); }
    std::string curVersionTime() const override { return GameVersion::instance().curVersionTime; }
};

class GameResourceHost final : public ResourceHost {
    void RestartGame() override { GameManager::instance().RestartGame(); }
    void DllUpdateRestartGame() override { GameManager::instance().DllUpdateRestartGame(); }
    void QuitGame() override { GameManager::instance().QuitGame(); }
    void BtnFixGame() override { GameManager::instance().BtnFixGame(); }
    void FixGame(bool restart) override { GameManager::instance().FixGame(restart); }

    void CallAlertWindow(const std::string& content, const std::string& button, const Callback& onClick,
                         const Value& clickParam) override {
        ui::GameAlert::CallAlertWindow(content, button, onClick, clickParam);
    }
    void DestoryAlertWindow() override { ui::GameAlert::DestoryAlertWindow(); }
    // A key without a text gives an empty string, which a caller can't tell from a text that is
    // empty.
    std::string GetResourcesLanguage(std::string_view key) override {
        return XLocalizationManager::instance().GetResourcesLanguage(key).value_or("");
    }

    Value FindSpriteSheet(const std::string& path) override { return ui::SpriteSheetData::TryGet(path); }
    Value MakeSpriteSheet(const std::string& path, const ListPtr& assets) override {
        return ui::SpriteSheetData::Get(path, Require(assets));
    }
};

class GameTextReader final : public engine::ShownTextReader {
    // Only a rich label has an answer here. For another kind of text the cast gives null and the
    // result is nullopt, which stays distinct from a label that shows an empty string.
    std::optional<std::string> Read(const engine::Text& text) const override {
        const auto* label = dynamic_cast<const ui::richtext::URichLabel*>(&text);
        return label ? std::optional(label->ShownText()) : std::nullopt;
    }
};

class Hosts {
public:
    Hosts() {
        AppLocation::Set({.platform = PlatformGroup::Desktop,
                          .dataPath = Application::GetDataPath(),
                          .persistentDataPath = Application::GetPersistentDataPath(),
                          .streamingAssetsPath = Application::GetStreamingAssetsPath(),
                          .isPackaged = &StreamingAssetsCopyUtil::FileIsInStreamingAssets});
        // The members are already built when this body runs, so the addresses given out here are
        // those of finished objects.
        LogHost::Set(&log);
        PlatformHost::Set(&platform);
        ResourceHost::Set(&resources);
        engine::ShownTextReader::Set(&texts);
    }

    // The order matters: the connection and the scripts close while the hosts are still set, so a
    // log line or platform call made on the way still finds its adapter. The addresses are
    // withdrawn in this body because the members are destroyed right after it, and one left set
    // would dangle.
    ~Hosts() {
        net::SocketConnection::instance().Shutdown();
        EventManager::instance().Init();
        LuaManager::DestoryLua();
        engine::ShownTextReader::Set(nullptr);
        ResourceHost::Set(nullptr);
        PlatformHost::Set(nullptr);
        LogHost::Set(nullptr);
    }

private:
    GameLogHost log;
    GamePlatformHost platform;
    GameResourceHost resources;
    GameTextReader texts;
};

}  // namespace

void InstallHosts() {
    engine::Engine::Get<Hosts>();
}

}  // namespace zorva
