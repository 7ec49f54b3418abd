/*
 * Makes the tween enums and components known to scripts under fixed names.
 * RegisterTweenWidgetTypes first ties the engine's tweens to the closing of the Lua VM, then
 * registers the enums, and then the types whose Describe functions list the members. The strings
 * here are the names that scripts use, so changing one breaks the scripts that refer to it, while
 * the C++ names can change freely.
 */
#include "ui/widgets/tween/TweenTypes.h"

#include "base/TypeBuilder.h"
#include "engine/anim/tween/Tweens.h"
#include "scripting/host/LuaManager.h"
#include "ui/widgets/tween/LookTweens.h"
#include "ui/widgets/tween/PoseTweens.h"
#include "ui/widgets/tween/TweenSettingManager.h"
#include "ui/widgets/tween/UGUIPlayTween.h"

namespace zorva::ui {
namespace {

using namespace AnimationOrTween;

void RegisterTweenEnums() {
    RegisterEnum<TweenMethod>("Zorva.UI.UGUITweener.Method", {{"Linear", TweenMethod::Linear},
                                                              {"EaseIn", TweenMethod::EaseIn},
                                                              {"EaseOut", TweenMethod::EaseOut},
                                                              {"EaseInOut", TweenMethod::EaseInOut},
                                                              {"BounceIn", TweenMethod::BounceIn},
                                                              {"BounceOut", TweenMethod::BounceOut}});
    RegisterEnum<TweenStyle>(
        "Zorva.UI.UGUITweener.Style",
        {{"Once", TweenStyle::Once}, {"Loop", TweenStyle::Loop}, {"PingPong", TweenStyle::PingPong}});
    // For hover, press and select, the plain name answers both changes of state, and the names
    // ending in True or False answer just the one. UGUIPlayTween::OnStateChange makes that choice.
    RegisterEnum<Trigger>("AnimationOrTween.Trigger", {{"OnClick", Trigger::OnClick},
                                                       {"OnHover", Trigger::OnHover},
                                                       {"OnPress", Trigger::OnPress},
                                                       {"OnHoverTrue", Trigger::OnHoverTrue},
                                                       {"OnHoverFalse", Trigger::OnHoverFalse},
                                                       {"OnPressTrue", Trigger::OnPressTrue},
                                                       {"OnPressFalse", Trigger::OnPressFalse},
                                                       {"OnActivate", Trigger::OnActivate},
                                                       {"OnActivateTrue", Trigger::OnActivateTrue},
                                                       {"OnActivateFalse", Trigger::OnActivateFalse},
                                                       {"OnDoubleClick", Trigger::OnDoubleClick},
                                                       {"OnSelect", Trigger::OnSelect},
                                                       {"OnSelectTrue", Trigger::OnSelectTrue},
                                                       {"OnSelectFalse", Trigger::OnSelectFalse},
                                                       {"Manual", Trigger::Manual}});
    RegisterEnum<Direction>(
        "AnimationOrTween.Direction",
        {{"Reverse", Direction::Reverse}, {"Toggle", Direction::Toggle}, {"Forward", Direction::Forward}});
    // UGUIPlayTween::Play consults this when its target is inactive, and goes on only for
    // EnableThenPlay.
    RegisterEnum<EnableCondition>("AnimationOrTween.EnableCondition",
                                  {{"DoNothing", EnableCondition::DoNothing},
                                   {"EnableThenPlay", EnableCondition::EnableThenPlay},
                                   {"IgnoreDisabledState", EnableCondition::IgnoreDisabledState}});
    // UGUIPlayTween::Update compares these with a tween's Direction as plain integers.
    // DisableAfterReverse must therefore keep the value of Reverse, and DisableAfterForward that
    // of Forward.
    RegisterEnum<DisableCondition>("AnimationOrTween.DisableCondition",
                                   {{"DisableAfterReverse", DisableCondition::DisableAfterReverse},
                                    {"DoNotDisable", DisableCondition::DoNotDisable},
                                    {"DisableAfterForward", DisableCondition::DisableAfterForward}});
}

}  // namespace

// The subscription is held in a static local, so it is made once, at the first call, and a second
// call would not add KillAll again.
void RegisterTweenWidgetTypes() {
    // The scripts' value tweens would go on calling into a closed VM.
    [[maybe_unused]] static const auto closing = LuaManager::Closing().Add(engine::Tweens::KillAll);

    // The enums go ahead of the types that have fields of them, such as the trigger and
    // playDirection of UGUIPlayTween.
    RegisterTweenEnums();
    // The base of the tween components, which UGUITweenTransform's Describe names as its own base.
    Register<UGUITweener>("Zorva.UI.UGUITweener");
    Register<UGUITweenAlpha>("Zorva.UI.UGUITweenAlpha");
    Register<UGUITweenColor>("Zorva.UI.UGUITweenColor");
    Register<UGUITweenFillAmount>("Zorva.UI.UGUITweenFillAmount");
    Register<UGUITweenPosition>("Zorva.UI.UGUITweenPosition");
    Register<UGUITweenRotation>("Zorva.UI.UGUITweenRotation");
    Register<UGUITweenScale>("Zorva.UI.UGUITweenScale");
    Register<UGUITweenTransform>("Zorva.UI.UGUITweenTransform");
    Register<UGUIPlayTween>("Zorva.UI.UGUIPlayTween");
    // Not a component but a plain object, which scripts reach through its static `instance`
    // property. Its name has a different prefix from those of the widgets.
    Register<TweenSettingManager>("GameFrameWork.TweenSettingManager");
}

}  // namespace zorva::ui
