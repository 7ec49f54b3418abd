#include "battle/core/VoTest.h"

#include "base/Value.h"
#include "battle/core/TDPoolManager.h"
#include "battle/core/ViewCommandNames.h"

namespace zorva::battle {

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
    std::vector<int32_t> list;
    obj.JitTest(buffRate, stateId, list);
    JitTest(buffRate, stateId, list);
}

}  // namespace zorva::battle
