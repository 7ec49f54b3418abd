/*
 * Makes an object clickable and has the scripts show a tooltip for it. `Start` sees to a graphic
 * that pointer rays can hit and attaches `OnClick`. A click puts the text and the clicked object
 * into a new Lua table and hands it to the public manager's `OpenCommonToolTip`.
 */
#include "ui/widgets/controls/UGUILuaToolTips.h"

#include "base/TypeBuilder.h"
#include "scripting/host/LuaManager.h"
#include "ui/localization/XLocalizationManager.h"
#include "ui/widgets/controls/EventTriggerEx.h"
#include "ui/widgets/controls/IEvent.h"
#include "ui/widgets/graphics/EmptyMarkable.h"

namespace zorva::ui {

using namespace engine;

namespace {

std::string Localized(const std::string& file, const std::string& key) {
    // A missing text gives the same empty string as an empty key, so the click still opens the
    // tooltip.
    return key.empty() ? "" : XLocalizationManager::instance().GetValue(file, key).value_or("");
}

}  // namespace

void UGUILuaToolTips::Start() {
    // An object without a RectTransform gets no click handler at all.
    if (!RectTransform::Of(GetTransform())) return;
    auto* graphic = GetComponent<MaskableGraphic>();
    if (!graphic) graphic = GetGameObject()->AddComponent<EmptyMarkable>();
    graphic->raycastTarget = true;
    const Callback handler(this, &UGUILuaToolTips::OnClick);
    EventTriggerEx::Add(*GetGameObject(), handler)->onClick = handler;
}

void UGUILuaToolTips::OnClick(GameObject* go) {
    // The line break between title and content is there even when both are empty, so the text is
    // never empty after this and the lookup is not repeated.
    if (_targetValue.empty()) _targetValue = Localized(titleFile, titleKey) + "\n" + Localized(contentFile, contentKey);
    const LuaTablePtr tip = LuaManager::CreatLuaTable();
    const LuaTablePtr manager = LuaManager::GetLuaGamePublicManager();
    if (!tip || !manager) return;
    tip->Set("desc", _targetValue);
    tip->Set("parent", go);
    // The manager goes in first, as the self of a Lua method call.
    CallIfBound(manager->GetFunction("OpenCommonToolTip"), manager, tip);
}

void UGUILuaToolTips::Describe(TypeBuilder<UGUILuaToolTips>& type) {
    type.Base<Behaviour>()
        .Field("titleFile", &UGUILuaToolTips::titleFile)
        .Field("titleKey", &UGUILuaToolTips::titleKey)
        .Field("contentFile", &UGUILuaToolTips::contentFile)
        .Field("contentKey", &UGUILuaToolTips::contentKey);
}

}  // namespace zorva::ui
