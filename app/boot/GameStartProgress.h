#pragma once

#include "app/boot/StartupProgress.h"
#include "core/events/EventManager.h"
#include "ui/windows/Windows.h"

namespace zorva {

namespace engine {
class RenderTexture;
class Slider;
class VideoPlayer;
}  // namespace engine

namespace ui {
class ImageEx;
class RawImageEx;
class TextEx;
class UGUIPlayTween;
class XUILocalizeUGUI;
}  // namespace ui

/// The start-up window: progress bar, loading text, tips, versions and the repair button. Its creation starts the
/// start-up chain. Scripts reach it by events only; once the bar is full it calls their `LoginData:SetLoginState(1)` in
/// every frame, until they disable or close it.
class GameStartProgress final : public ui::Windows {
public:
    static void Describe(TypeBuilder<GameStartProgress>& type);

    static constexpr char ResourceName[] = "UI/GameStart/GameStartContent";
    static constexpr char WindowPath[] = "UI/GameStart/GameStartContent.prefab";

    void Remove(const Value& closeParam) override;
    void Dispose() override;

    /// Gives `customBg` the packaged picture "assets/loadingBg.jpg".
    engine::Routine LoadImage();

    Handle<ui::TextEx> versionTxt;
    /// The cap of the screen's longer side.
    int maxScreenSize = 1400;
    /// The percentage.
    Handle<ui::TextEx> loaingMoveTip;
    Handle<ui::XUILocalizeUGUI> loaingTip;
    Handle<engine::Slider> progress;
    Handle<ui::ImageEx> fixBtn;
    Handle<ui::ImageEx> logoSprite;
    /// Scales the child "Bg" up on a screen that is too tall for it.
    bool isResizeFullScreen = true;
    /// The key, in "Login.txt", of the first loading text.
    std::string initTips = "LoadingTip1";
    Handle<engine::GameObject> progressBar;
    Handle<engine::GameObject> tipsBar;
    Handle<ui::XUILocalizeUGUI> tipBarLabel;

    // The template may leave these out.
    Handle<ui::ImageEx> ageIcon;
    Handle<engine::GameObject> loading1Obj;
    Handle<engine::GameObject> loading2Obj;
    Handle<ui::RawImageEx> customBg;
    /// The intro video, its surface and texture, and the fade at its end.
    Handle<engine::VideoPlayer> _mpc;
    Handle<ui::RawImageEx> _videoImage;
    Handle<engine::RenderTexture> _myTexture;
    Handle<ui::UGUIPlayTween> _playTween;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void ScaleBackground();
    void Listen(const char* event, void (GameStartProgress::*handler)(const List& args));
    void OnUpdateProgress(const List& args);
    void OnUpdateTips(const List& args);
    void OnStartShowTips(const List& args);
    void OnDiableProgress(const List& /*args*/) { SetEnabled(false); }
    void SetProgressBarShow(const List& args);
    void SetTipsBarShow(const List& args);
    void ChangeTips();

    static void InitProgressEnd();
    static void FixGameClick();
    static void DoFix();
    void OnVideoEnd();
    void RemoveVideo();

    StartupProgress bar;
    Handle<ui::TextEx> _loaingTipTxt;
    std::vector<std::pair<const char*, EventToken>> handlers;
    engine::TimerHandle _vpTimeHandler;
};

}  // namespace zorva
