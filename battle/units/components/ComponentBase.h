#pragma once

#include <string>
#include <vector>

#include "battle/core/PoolObject.h"

namespace zorva::battle {

class ActionBase;
class BaseBullet;
class BaseEntity;
class FieldList;
class SelectorInfo;

/// The first field of an item of the `comTypeList` column. Events visit a unit's components in this order.
enum class eComType {
    ComFSM,
    ComMoveStateData,
    ComHoneyStorage,
    ComDash,
    ComParrotPicking,
    ComRiderCharge,
    ComData,
    ComBananaMonkeyData,
    ComMoveToTarget,
    ComAlienBossRecycleBullet,
};
inline constexpr int ComTypeCount = 10;

namespace ComEventID {
inline constexpr int OnEntityDead = 0;
inline constexpr int OnDash = 1;
inline constexpr int OnBeatFly = 2;
inline constexpr int OnFinishFly = 3;
inline constexpr int OnJump = 4;
inline constexpr int OnActionFSMTransition = 5;
inline constexpr int OnBoomerangBulletUpdate = 5;
}  // namespace ComEventID

/// The payload of event 5, which has two senders. A listener ignores the kind that is not meant for it.
struct ComEventParam {
    const std::vector<ActionBase*>* actions = nullptr;  ///< `OnActionFSMTransition`: the action's own list.
    SelectorInfo* selector = nullptr;                   ///< `OnActionFSMTransition`.
    BaseBullet* bullet = nullptr;                       ///< `OnBoomerangBulletUpdate`.
};

/// Tuning values and event handling attached to one unit, which returns it to the pool when it is reset.
class ComponentBase : public PoolObject {
public:
    void OnPoolReset() override { owner = nullptr; }

    /// Gets the fields of one `comTypeList` item, the type key included.
    virtual void Parse(const FieldList&) {}
    virtual void OnEvent(BaseEntity& /*entity*/, int /*eventID*/) {}
    virtual void OnEvent(BaseEntity& /*entity*/, int /*eventID*/, const ComEventParam&) {}

    BaseEntity* owner = nullptr;
};

}  // namespace zorva::battle
