#include "ui/windows/GameAlert.h"

#include "base/TypeBuilder.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "ui/localization/XLocalizationManager.h"
#include "ui/widgets/controls/ButtonEx.h"
#include "ui/widgets/graphics/ImageEx.h"
#include "ui/widgets/graphics/TextEx.h"
#include "ui/windows/WinsManager.h"
#include "ui/windows/screenshots/ScreenshotsToRT.h"

namespace zorva::ui {

using namespace engine;

namespace {

TablePtr OpenData(const std::string& content, const std::string& btnContent, const Callback& action,
                  const Value& clickParam, int buttonCount) {
    return MakeTable({{"content", content},
                      {"btnContent", btnContent},
                      {"action", action},
                      {"clickParam", clickParam},
                      {"type", buttonCount}});
}

std::string TextOrNothing(const Value& value) {
    return value.IsText() ? value.AsText() : "";
}

ButtonEx& ButtonOf(const Handle<ImageEx>& image) {
    return Require(image->GetComponent<ButtonEx>());
}

}  // namespace

void GameAlert::Describe(TypeBuilder<GameAlert>& type) {
    type.Base<Windows>()
        .Field("TxtContent", &GameAlert::TxtContent)
        .Field("Btn", &GameAlert::Btn)
        .Field("Btn1", &GameAlert::Btn1)
        .Field("ButtonLabel", &GameAlert::ButtonLabel)
        .Field("ButtonLabel1", &GameAlert::ButtonLabel1)
        .StaticMethod("CallAlertWindow", &CallAlertWindow, {nullptr, nullptr})
        .StaticMethod("CallAlertWindowTwo", &CallAlertWindowTwo, {nullptr, nullptr})
        .StaticMethod("DestoryAlertWindow", &DestoryAlertWindow);
}

void GameAlert::CallAlertWindow(const std::string& content, const std::string& btnContent, const Callback& action,
                                const Value& clickParam) {
    WinsManager::instance().RealyOpenWin(AlertObject(true), WindowPath, eUILayer::Layer_TIPS,
                                         OpenData(content, btnContent, action, clickParam, 1));
}

void GameAlert::CallAlertWindowTwo(const std::string& content, const std::string& btnContent, const Callback& action,
                                   const Value& clickParam) {
    if (ScreenshotsToRT::Instance) ScreenshotsToRT::Instance->ProcScreenShot(WindowPath);
    WinsManager::instance().OpenWinWithInit(AlertObject(false), WindowPath, eUILayer::Layer_TIPS,
                                            OpenData(content, btnContent, action, clickParam, 2));
}

void GameAlert::DestoryAlertWindow() {
    _alertWindows.reset();
    WinsManager::instance().CloseWin(WindowPath, true);
}

GameObject& GameAlert::AlertObject(bool isActive) {
    if (const Windows* registered = WinsManager::instance().GetWin(WindowPath)) {
        _alertWindows = registered->GetGameObject();
    } else if (!_alertWindows) {
        auto* alertTemplate = Resources::Load<GameObject>(ResourceName);
        if (!alertTemplate) Throw<NullError>("The package has no resource \"{}\"", ResourceName);
        _alertWindows = Instantiate(alertTemplate);
        _alertWindows->SetActive(isActive);
    }
    return *_alertWindows;
}

/// The object lasts to the end of the frame, but must not serve another alert.
void GameAlert::Dispose() {
    if (_alertWindows == GetGameObject()) _alertWindows.reset();
}

void GameAlert::Start() {
    ButtonOf(Btn1).onClick.AddCallback(&OnCancel);
    ButtonOf(Btn).onClick.AddCallback(Callback(this, &GameAlert::OnConfirm));
}

void GameAlert::OpenWins(const Value& data, const Value& openParam) {
    Windows::OpenWins(data, openParam);
    _data = data.IsTable() ? data.AsTable() : nullptr;
    const Table& fields = Require(_data);
    TxtContent->SetText(TextOrNothing(fields.Get("content")));
    ButtonLabel->SetText(TextOrNothing(fields.Get("btnContent")));
    _clickParam = fields.Get("clickParam");

    const bool canCancel = FromValue<int>(fields.Get("type")) != 1;
    Btn1->GetGameObject()->SetActive(canCancel);
    if (canCancel)
        ButtonLabel1->SetText(XLocalizationManager::instance().GetResourcesLanguage("loading10").value_or(""));
}

void GameAlert::OnConfirm() {
    if (const Callback action{Require(_data).Get("action")}) action(Value(_clickParam));
}

void GameAlert::OnCancel() {
    WinsManager::instance().CloseWin(WindowPath, false);
}

}  // namespace zorva::ui
