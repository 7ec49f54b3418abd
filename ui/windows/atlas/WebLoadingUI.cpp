/*
 * Hides and shows the spinner by scaling its child "sign", so the object itself stays active.
 * Waking lists it with the atlas manager as a stray, and `GetUI` must claim it before the next
 * `LoopCheck`, which destroys it otherwise.
 */
#include "ui/windows/atlas/WebLoadingUI.h"

#include "base/TypeBuilder.h"
#include "engine/ui/canvas/RectTransform.h"
#include "runtime/ServerTimeManager.h"
#include "ui/windows/atlas/WebUIAtlasManager.h"

namespace zorva::ui {

using namespace engine;

void WebLoadingUI::Describe(TypeBuilder<WebLoadingUI>& type) {
    type.Base<Behaviour>()
        .Field("Open", &WebLoadingUI::Open)
        .Field("lessTime", &WebLoadingUI::lessTime)
        .Property("uiWidth", &WebLoadingUI::uiWidth)
        .Method("DoShow", &WebLoadingUI::DoShow)
        .Method("CheckShow", &WebLoadingUI::CheckShow)
        .Method("Hide", &WebLoadingUI::Hide);
    type.Field("startTime", &WebLoadingUI::startTime).Transient();
    type.Field("state", &WebLoadingUI::state).Transient();
}

void WebLoadingUI::Awake() {
    state = Stray;
    _ui = GetTransform()->Find("sign");
    _uiWidth = Require(RectTransform::Of(_ui.get())).GetSizeDelta().x;
    WebUIAtlasManager::instance().AddToCheck(*this);
    Hide();
}

void WebLoadingUI::DoShow() {
    startTime = ServerTimeManager::instance().curTime();
    Hide();
}

void WebLoadingUI::CheckShow() {
    // The bound is inclusive: with `startTime` 1000 and `lessTime` 500 the sign is hidden at 1499
    // and shows at 1500. Clearing `Open` hides it whatever the time.
    SetShown(Open && ServerTimeManager::instance().curTime() - startTime >= lessTime);
}

void WebLoadingUI::SetShown(bool isShown) {
    _ui->SetLocalScale(isShown ? Vector3::One : Vector3::Zero);
}

}  // namespace zorva::ui
