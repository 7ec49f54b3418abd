#include "ui/windows/screenshots/ShowScreenshotBG.h"

#include "base/TypeBuilder.h"
#include "core/events/EventManager.h"
#include "core/log/LogManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "resources/AssetManager.h"
#include "ui/windows/LuaWindows.h"
#include "ui/windows/WinsManager.h"
#include "ui/windows/layers/LayerManager.h"

namespace zorva::ui {

using namespace engine;

namespace {

void SetBackgroundActive(bool isActive) {
    const LayerManager& layers = LayerManager::instance();
    if (layers.SCREENSHOOT_BG) layers.SCREENSHOOT_BG->SetActive(isActive);
    if (layers.SCREENSHOOT_TEXTURE) layers.SCREENSHOOT_TEXTURE->SetActive(isActive);
}

void CoverScene() {
    LayerManager& layers = LayerManager::instance();
    if (!layers.SCREENSHOOT_BG) return layers.init();
    SetBackgroundActive(true);
    WinsManager::instance().closeCamera = true;
}

void UncoverScene() {
    WinsManager::instance().closeCamera = false;
    EventManager::instance().SendEvent(WinsManager::FULL_SCREEN_WIN_CHANGE, {}, MakeList({false}));
    SetBackgroundActive(false);
}

/// A new Lua window comes into sight in the same frame.
Routine CoverSceneWithWindow() {
    for (int frame = 0; frame < ConstData::DELAY_OPEN_WIN_FRAME; ++frame) co_await Wait::NextFrame();
    CoverScene();
}

}  // namespace

void ShowScreenshotBG::Describe(TypeBuilder<ShowScreenshotBG>& type) {
    type.Base<Behaviour>();
}

void ShowScreenshotBG::OnEnable() {
    ++stackValue;
    if (_isStarted) CoverScene();
}

void ShowScreenshotBG::Start() {
    _isStarted = true;
    _delayActiveCoroutine = AssetManager::gameStartMono->StartRoutine(CoverSceneWithWindow());
}

void ShowScreenshotBG::OnDisable() {
    CountDown();
    if (_delayActiveCoroutine) std::exchange(_delayActiveCoroutine, nullptr)->Stop();
    if (stackValue == 0) UncoverScene();
}

void ShowScreenshotBG::CountDown() {
    if (--stackValue >= 0) return;
    stackValue = 0;
    if (const auto* window = GetComponentInParent<LuaWindows>(true))
        LogManager::instance().LogInfo("ShowScreenShotBG.error: winName:" + window->winName);
}

}  // namespace zorva::ui
