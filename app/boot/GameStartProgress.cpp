#include "app/boot/GameStartProgress.h"

#include "app/boot/GameManager.h"
#include "base/TypeBuilder.h"
#include "core/events/GameEventType.h"
#include "core/files/StreamingFileUtil.h"
#include "engine/device/Console.h"
#include "engine/device/Screen.h"
#include "engine/math/Random.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Routine.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Slider.h"
#include "engine/video/VideoPlayer.h"
#include "engine/web/WebRequest.h"
#include "platform/PlatformManager.h"
#include "resources/version/GameVersion.h"
#include "scripting/host/GameGlobalData.h"
#include "scripting/host/LuaManager.h"
#include "ui/localization/XLocalizationManager.h"
#include "ui/widgets/controls/ButtonEx.h"
#include "ui/widgets/graphics/ImageEx.h"
#include "ui/widgets/graphics/RawImageEx.h"
#include "ui/widgets/graphics/TextEx.h"
#include "ui/widgets/graphics/XUILocalizeUGUI.h"
#include "ui/widgets/tween/UGUIPlayTween.h"
#include "ui/windows/GameAlert.h"
#include "ui/windows/layers/UIManager.h"

namespace zorva {
namespace {

using namespace engine;

constexpr int IosLogin = 1;
constexpr int TipCount = 3;
constexpr float TipSeconds = 2;
constexpr float VideoFadeSeconds = 0.5f;

void ShowIfAssigned(GameObject* object, bool isShown) {
    if (object) object->SetActive(isShown);
}

void HideIfAssigned(const Component* component) {
    if (component) component->GetGameObject()->SetActive(false);
}

bool IsSwitchedOn(const List& args) {
    return At(args, 0).ToInt32() == 1;
}

std::string VersionLine() {
    const TablePtr app = PlatformManager::instance().GetAndroidVersionCode();
    return fmt::format("Version {}\nAppVersion:{}.{}", GameVersion::instance().curVersionTime,
                       app->Get("version").ToString(), app->Get("versionCode").ToString());
}

}  // namespace

void GameStartProgress::Describe(TypeBuilder<GameStartProgress>& type) {
    using Self = GameStartProgress;
    type.Base<Windows>()
        .Field("versionTxt", &Self::versionTxt)
        .Field("maxScreenSize", &Self::maxScreenSize)
        .Field("loaingMoveTip", &Self::loaingMoveTip)
        .Field("loaingTip", &Self::loaingTip)
        .Field("progress", &Self::progress)
        .Field("fixBtn", &Self::fixBtn)
        .Field("ageIcon", &Self::ageIcon)
        .Field("logoSprite", &Self::logoSprite)
        .Field("isResizeFullScreen", &Self::isResizeFullScreen)
        .Field("initTips", &Self::initTips)
        .Field("_mpc", &Self::_mpc)
        .Field("_videoImage", &Self::_videoImage)
        .Field("_myTexture", &Self::_myTexture)
        .Field("_playTween", &Self::_playTween)
        .Field("progressBar", &Self::progressBar)
        .Field("tipsBar", &Self::tipsBar)
        .Field("tipBarLabel", &Self::tipBarLabel)
        .Field("loading1Obj", &Self::loading1Obj)
        .Field("loading2Obj", &Self::loading2Obj)
        .Field("customBg", &Self::customBg);
}

void GameStartProgress::Awake() {
    Windows::Awake();
    HideIfAssigned(ageIcon.get());
    InitProgressEnd();
    progressBar->SetActive(PlatformManager::instance().loginType() != IosLogin);
    tipsBar->SetActive(false);
    ShowIfAssigned(loading1Obj.get(), true);
    ShowIfAssigned(loading2Obj.get(), false);
    logoSprite->GetGameObject()->SetActive(true);
}

void GameStartProgress::Start() {
    Windows::Start();
    GameManager::instance().HideRestartObject();
    PlatformManager::instance().SetCurMaxScreenSize(maxScreenSize);
    if (isResizeFullScreen) ScaleBackground();
    versionTxt->SetText(VersionLine());
    _loaingTipTxt = loaingTip->GetComponent<ui::TextEx>();

    Listen(GameEventType::UPDATE_GAME_START_PROGRESS, &GameStartProgress::OnUpdateProgress);
    Listen(GameEventType::UPDATE_GAME_START_PROGRESS_TIPS, &GameStartProgress::OnUpdateTips);
    Listen(GameEventType::START_GAME_START_PROGRESS_TIPS, &GameStartProgress::OnStartShowTips);
    Listen(GameEventType::DISABLE_GAME_START_PROGRESS, &GameStartProgress::OnDiableProgress);
    Listen(GameEventType::GAME_START_SET_PROGRESS_SHOW, &GameStartProgress::SetProgressBarShow);
    Listen(GameEventType::GAME_START_SET_TIPS_SHOW, &GameStartProgress::SetTipsBarShow);
    Require(fixBtn->GetComponent<ui::ButtonEx>()).onClick.AddListener([] { FixGameClick(); });

    if (_mpc) {
        _mpc->OnEnd = _mpc->OnVideoError = Callback(this, &GameStartProgress::OnVideoEnd);
    } else {
        InitProgressEnd();
    }
    HideIfAssigned(customBg.get());
}

void GameStartProgress::ScaleBackground() {
    const float tallness = Screen::GetSize().y / Screen::GetSize().x;
    const float aspect = ui::UIManager::Instance().GetUISize();
    if (aspect < tallness) Require(GetTransform()->Find("Bg")).SetLocalScale(Vector3::One * (tallness / aspect));
}

void GameStartProgress::Update() {
    if (LuaManager::isInitLua) {
        bar.SetProgress(1, 0.5f + static_cast<float>(LuaManager::initLuaProgress) / 100 * 0.5f, 0.1f, false);
    }
    const float shown = bar.Advance();
    progress->SetValue(shown);
    loaingMoveTip->SetText(fmt::format("{}%", static_cast<int>(shown * 100)));
    if (const RectTransform* handle = progress->GetHandleRect()) {
        const double value = progress->GetValue();
        handle->GetGameObject()->SetActive(value >= 0.02 && value <= 0.98);
    }
    if (bar.IsFull()) GameGlobalData::instance().callLuaFun("LoginData", "SetLoginState", 1);
}

void GameStartProgress::Listen(const char* event, void (GameStartProgress::*handler)(const List&)) {
    const auto forward = [window = Handle(this), handler](const Value&, std::string_view, const ListPtr& args) {
        if (window) (window.get()->*handler)(args ? *args : List());
    };
    handlers.emplace_back(event, EventManager::instance().AddHandler(event, forward));
}

void GameStartProgress::OnUpdateProgress(const List& args) {
    bar.SetProgress(At(args, 0).ToInt32(), At(args, 1).ToFloat(), At(args, 2).ToFloat(), At(args, 3).AsBool());
}

void GameStartProgress::OnUpdateTips(const List& args) {
    loaingTip->SetEnabled(false);
    _loaingTipTxt->SetText(At(args, 0).ToString());
}

void GameStartProgress::OnStartShowTips(const List& /*args*/) {
    loaingTip->GetGameObject()->SetActive(true);
    if (!initTips.empty()) loaingTip->Text("Login.txt", initTips);
}

void GameStartProgress::SetProgressBarShow(const List& args) {
    progressBar->SetActive(IsSwitchedOn(args));
}

void GameStartProgress::SetTipsBarShow(const List& args) {
    tipsBar->SetActive(IsSwitchedOn(args));
    if (!IsSwitchedOn(args)) return;
    _vpTimeHandler.Cancel();
    _vpTimeHandler = timers::Repeat(0, TipSeconds, Callback(this, &GameStartProgress::ChangeTips));
}

void GameStartProgress::ChangeTips() {
    tipBarLabel->ChangeKeyAndReplace(fmt::format("Login_tips_{}", random::Range(1, TipCount + 1)), nullptr);
}

void GameStartProgress::InitProgressEnd() {
    EventManager::instance().SendEvent(GameEventType::INIT_GAME_START_PROGRESS, {}, MakeList());
}

void GameStartProgress::FixGameClick() {
    XLocalizationManager& texts = XLocalizationManager::instance();
    ui::GameAlert::CallAlertWindowTwo(texts.GetResourcesLanguage("loading9").value_or(""),
                                      texts.GetResourcesLanguage("loading5").value_or(""), &DoFix);
}

void GameStartProgress::DoFix() {
    GameManager::instance().BtnFixGame();
    GameManager::instance().DllUpdateRestartGame();
}

void GameStartProgress::OnVideoEnd() {
    if (_playTween) _playTween->Play(true);
    timers::After(VideoFadeSeconds, Callback(this, &GameStartProgress::RemoveVideo));
}

void GameStartProgress::RemoveVideo() {
    if (const auto surface = std::exchange(_videoImage, nullptr)) surface->SetTexture(nullptr);
    if (const auto texture = std::exchange(_myTexture, nullptr)) {
        texture->Release();
        Destroy(texture.get());
    }
    if (const auto player = std::exchange(_mpc, nullptr)) {
        player->OnEnd = nullptr;
        Destroy(player->GetGameObject());
    }
    InitProgressEnd();
}

Routine GameStartProgress::LoadImage() {
    const std::string path = StreamingFileUtil::GetWWWStreamFilePath("assets/loadingBg.jpg");
    Console::Log("开始加载：" + path);
    const std::shared_ptr<WebRequest> request = WebRequest::GetTexture(path);
    co_await WaitFor(request->Send());
    if (!request->GetError().empty()) co_return Console::Log("文件加载失败：" + request->GetError());

    Console::Log("加载成功：" + path);
    Texture2D* picture = static_cast<DownloadHandlerTexture&>(*request->downloadHandler).GetTexture();
    if (picture && customBg) customBg->SetTexture(picture);
}

void GameStartProgress::Remove(const Value& closeParam) {
    Windows::Remove(closeParam);
    _vpTimeHandler.Cancel();
}

void GameStartProgress::Dispose() {
    Windows::Dispose();
    for (const auto& [event, token] : std::exchange(handlers, {})) EventManager::instance().DelHandler(event, token);
    _vpTimeHandler.Cancel();
}

}  // namespace zorva
