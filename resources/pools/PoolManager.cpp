/*
 * Takes objects back into pools by class name and hands out the one that has waited longest.
 */
#include "resources/pools/PoolManager.h"

#include <algorithm>

#include "engine/Engine.h"

namespace zorva {

PoolManager& PoolManager::instance() {
    return engine::Engine::Get<PoolManager>();
}

void PoolManager::Add(const std::shared_ptr<PoolData>& data, std::string_view className) {
    PoolData& object = Require(data);
    if (object.isRemove()) return object.RemoveFromMemory();
    // Runs before the capacity check, so an object that is then dropped has been cleaned up too.
    object.Destory();

    auto& pool = className.empty() ? _dataDic[ClassName(typeid(object))] : _dataDic[className];
    if (pool.size() >= Capacity) {
        // It may already lie in the full pool, which must not hand out a removed object.
        std::erase(pool, data);
        object.RemoveFromMemory();
    } else if (std::ranges::find(pool, data) == pool.end()) {
        pool.push_back(data);
    }
}

std::shared_ptr<PoolData> PoolManager::TakeOldest(std::string_view className) {
    auto* pool = _dataDic.Find(className);
    if (!pool || pool->empty()) return nullptr;
    std::shared_ptr<PoolData> oldest = std::move(pool->front());
    pool->pop_front();
    return oldest;
}

}  // namespace zorva
