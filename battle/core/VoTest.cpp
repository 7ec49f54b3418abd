/*
 * Does its work in the constructor, which takes a table from the battle's pool, fills it with ten
 * fields and passes three empty lists through two calls with empty bodies. The other methods
 * mirror the events of a unit's view, and throw a StateError that names the method called.
 */
#include "battle/core/VoTest.h"

#include "base/Errors.h"
#include "base/Value.h"
#include "battle/core/TDPoolManager.h"
#include "battle/core/ViewCommandNames.h"

namespace zorva::battle {
namespace {

[[noreturn]] void ThrowNotImplemented(std::string_view operation) {
    Throw<StateError>("VoTest.{} is not implemented", operation);
}

}  // namespace

VoTest::VoTest(const VOObj& obj) {
    using namespace CmdHashName;
    *TDPoolManager::Instance().GetHashtable() = {
        {Op, 1},
        {Guid, 1},
        {BaseId, 2},
        {Order, 3},
        {ModelSizeX, 4.0f},
        {ModelSizeY, 5.0f},
        {Start_X, static_cast<int32_t>(obj.V2().x)},
        {Start_Y, static_cast<int32_t>(obj.V2().y)},
        {MaxHp, 60},
        {IsCanDropStrawberry, 1},
    };
    const std::vector<Fix64> buffRate;
    const std::vector<int32_t> stateId;
    // Not const like the other two, because JitTest takes it by plain reference.
    std::vector<int32_t> list;
    obj.JitTest(buffRate, stateId, list);
    JitTest(buffRate, stateId, list);
}

void VoTest::AddBuff(BaseBuff*) {
    ThrowNotImplemented("AddBuff");
}

void VoTest::ChangeAnimation(std::string_view, int32_t) {
    ThrowNotImplemented("ChangeAnimation");
}

void VoTest::Dead() {
    ThrowNotImplemented("Dead");
}

void VoTest::FloatHp(Fix64) {
    ThrowNotImplemented("FloatHp");
}

void VoTest::Hit(std::string_view, int32_t, int32_t) {
    ThrowNotImplemented("Hit");
}

void VoTest::Init(BaseEntity*) {
    ThrowNotImplemented("Init");
}

void VoTest::OnDispose() {
    ThrowNotImplemented("OnDispose");
}

void VoTest::RemoveBuff(BaseBuff*) {
    ThrowNotImplemented("RemoveBuff");
}

void VoTest::UpdateBuff(BaseBuff*) {
    ThrowNotImplemented("UpdateBuff");
}

void VoTest::UpdateInjureLevel(int32_t, Fix64) {
    ThrowNotImplemented("UpdateInjureLevel");
}

}  // namespace zorva::battle
