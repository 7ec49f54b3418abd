/*
 * Registers the siege's classes once per process, in two groups: those that the update thread
 * shares are registered with the siege mutex guarding their members, the others without it. It
 * also hooks the closing of the script VM, so that the static callbacks on two of these classes
 * are emptied at that moment.
 */
#include "siege/SiegeTypes.h"

#include "base/GuardMembers.h"
#include "base/TypeBuilder.h"
#include "scripting/host/LuaManager.h"
#include "siege/SiegeBattleData.h"
#include "siege/bullets/SiegeBulletBase.h"
#include "siege/scenery/SiegeCameraControler.h"
#include "siege/scenery/SiegeSimpleAnimatorControl.h"
#include "siege/scenery/SiegeWallBehavior.h"
#include "siege/soldiers/SiegeAnimatorEventTriger.h"
#include "siege/troops/SiegeBossTroop.h"
#include "siege/troops/SiegeNormalTroop.h"
#include "siege/views/SiegeBosses.h"
#include "siege/views/SiegeCompatibleArmyBehavior.h"
#include "world/WorldTypes.h"

namespace zorva {
namespace {

/// For the classes whose state the update thread uses.
template <class T>
void RegisterLocked(std::string_view name) {
    GuardMembers(Register<T>(name), SiegeLock::Mutex());
}

/// The next VM need not set them again, and a closed one's functions fail when called.
void ForgetStaticCallbacks() {
    SiegeTroopBase::onClientSimulateSearchTarget = nullptr;
    SiegeArmyBehaviorBase::isPriorAttack = nullptr;
}

}  // namespace

void RegisterSiegeTypes() {
    // The flag is set before any work is done, so a second call returns at once, even one made
    // during the first. That also keeps ForgetStaticCallbacks from being added to the closing hook
    // twice.
    static bool isDone = false;
    if (std::exchange(isDone, true)) return;
    RegisterWorldTypes();
    LuaManager::Closing().Add(ForgetStaticCallbacks);

    RegisterSiegeMotionType();

    RegisterLocked<SiegeBattleData>("SiegeBattleData");
    RegisterLocked<SiegeTroopBase>("SiegeTroopBase");
    RegisterLocked<SiegeNormalTroop>("SiegeNormalTroop");
    RegisterLocked<SiegeBossTroop>("SiegeBossTroop");
    RegisterLocked<SiegeArmyBehaviorBase>("SiegeArmyBehaviorBase");
    RegisterLocked<SiegeArmyView>("SiegeArmyView");
    RegisterLocked<SiegeArmyBehavior>("SiegeArmyBehavior");
    RegisterLocked<SiegeCompatibleArmyBehavior>("SiegeCompatibleArmyBehavior");
    RegisterLocked<SiegeCompatibleAnimatorBehavior>("SiegeCompatibleAnimatorBehavior");
    RegisterLocked<SiegeBossBehavior>("SiegeBossBehavior");
    RegisterLocked<SiegeCompatibleBossBehavior>("SiegeCompatibleBossBehavior");

    // These go without the mutex, as SiegeBulletBase does because it stays on the main thread. A
    // class whose state the update thread starts to use belongs in the group above.
    Register<SiegeAnimatorEventTriger>("SiegeAnimatorEventTriger");
    Register<SiegeBulletBase>("SiegeBulletBase");
    Register<SiegeCameraControler>("SiegeCameraControler");
    Register<SiegeSimpleAnimatorControl>("SiegeSimpleAnimatorControl");
    Register<SiegeWallBehavior>("SiegeWallBehavior");
}

}  // namespace zorva
