/*
 * Builds a battle's state machines on demand from a table of builder functions and keeps them
 * until they are cleared.
 */
#include "battle/units/states/FSMData.h"

#include "base/Errors.h"
#include "battle/core/Trace.h"
#include "battle/units/states/FSMConfig.h"
#include "battle/units/states/StateMachine.h"

namespace zorva::battle {

FSMData::FSMData() = default;
// Defined here because deleting a StateMachine needs its full type, which the header only
// declares.
FSMData::~FSMData() = default;

StateMachine& FSMData::GetFSM(eStyle key) {
    Trace(TraceId::FSMData_GetFSM);
    std::unique_ptr<StateMachine>& machine = At(_dict, static_cast<int>(key));
    if (!machine) machine = _initFSM(key);
    return *machine;
}

std::unique_ptr<StateMachine> FSMData::_initFSM(eStyle key) {
    Trace(TraceId::FSMData_InitFSM);
    // The order must follow eStyle: Rider has the value 3 and so picks the fourth entry,
    // RiderZombie.
    constexpr StateMachine (*builders[StyleCount])() = {
        FSMConfig::CommonBoss, FSMConfig::Normal,       FSMConfig::Parrot,   FSMConfig::RiderZombie,
        FSMConfig::GoblinKing, FSMConfig::BananaMonkey, FSMConfig::KingKong,
    };
    return std::make_unique<StateMachine>(At(builders, static_cast<int>(key))());
}

// Destroys the states that ComFSM::Current may point to, so such a pointer must not be used
// afterwards.
void FSMData::Clear() {
    Trace(TraceId::FSMData_Clear);
    _dict = {};
}

}  // namespace zorva::battle
