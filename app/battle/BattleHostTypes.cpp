/*
 * Makes the battle's classes known to the scripts by name, on top of the script API's types, which
 * are registered first. It also ties the event subscriptions to the life of the scripts, so that
 * none outlasts them.
 */
#include "app/battle/BattleHostTypes.h"

#include "app/api/ScriptApiTypes.h"
#include "app/battle/ClientLuaScene.h"
#include "app/battle/ILManager.h"
#include "app/battle/ILToluaManager.h"
#include "app/battle/TestComponents.h"
#include "app/battle/view/RendererEffects.h"
#include "app/battle/view/TDBattleLuaUtils.h"
#include "app/battle/view/TDBattleMonoUtil.h"
#include "base/TypeBuilder.h"
#include "scripting/host/LuaManager.h"

namespace zorva {
namespace {

void DescribeBattleHelpers(TypeBuilder<LuaManager>& type) {
    type.StaticMethod("IsIL", [] { return ILManager::instance().useIL; });
}

void DropScriptHandlers() {
    // ClearAllEventHandler requires a table, so a null one is passed over. The fresh table serves
    // the next run of the scripts.
    if (ILToluaManager::eventDict) ILToluaManager::ClearAllEventHandler();
    ILToluaManager::eventDict = MakeTable();
}

}  // namespace

void RegisterBattleHostTypes() {
    RegisterScriptApiTypes();
    Extend<LuaManager, DescribeBattleHelpers>();
    Register<ILToluaManager>("ILToluaManager");
    Register<ClientLuaScene>("ClientLuaScene");
    Register<ILGameStart>("ILGameStart");
    Register<ILTest>("ILTest");

    Register<TDBattleLuaUtils>("TDBattle.Views.TDBattleLuaUtils");
    Register<TDBattleMonoUtil>("TDBattleMonoUtil");
    Register<FadeBlackEffect>("TDBattle.FadeBlackEffect");
    Register<FadeInEffect>("TDBattle.FadeInEffect");
    Register<FadeOutEffect>("TDBattle.FadeOutEffect");
    Register<HurtEffect>("TDBattle.HurtEffect");

    // A static is initialised once, so registering again adds no second listener.
    [[maybe_unused]] static const auto closing = LuaManager::Closing().Add(DropScriptHandlers);
}

}  // namespace zorva
