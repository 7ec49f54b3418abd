/*
 * Keeps a prototype and a queue of free bullets for each type, filled ahead by a routine and on
 * demand by Take. Bullets in use aren't tracked.
 */
#include "siege/bullets/SiegeBulletPool.h"

#include "resources/AssetManager.h"

namespace zorva {

using namespace engine;

void SiegeBulletPool::AddBulletSrc(SiegeBulletBase& bullet, int buffNum) {
    const std::string type = bullet.bulletType;
    if (_bulletSrcMap[type]) return;
    _bulletSrcMap[type] = &bullet;
    auto& free = _bulletBuff[type];
    // Destroyed bullets must not count as free: with 4 queued, one of them gone, and 10 wanted, 7
    // are made.
    std::erase(free, nullptr);
    const int missing = buffNum - static_cast<int>(free.size());
    if (missing > 0) _creatingBuff[type] = AssetManager::gameStartMono->StartRoutine(Precreate(&bullet, missing));
}

Routine SiegeBulletPool::Precreate(Handle<SiegeBulletBase> prototype, int count) {
    // The prototype may be destroyed between two frames, so the handle is tested before each copy.
    for (int made = 0; made < count && prototype; ++made) {
        SiegeBulletBase& copy = *Instantiate(prototype.get());
        copy.Park();
        Add(copy);
        co_await Wait::NextFrame();
    }
}

SiegeBulletBase* SiegeBulletPool::Take(const std::string& bulletType) {
    auto& free = _bulletBuff[bulletType];
    while (!free.empty()) {
        SiegeBulletBase* oldest = free.front().get();
        free.pop_front();
        if (oldest) return oldest;
    }
    SiegeBulletBase* prototype = _bulletSrcMap[bulletType].get();
    return prototype ? Instantiate(prototype) : nullptr;
}

void SiegeBulletPool::Clear() {
    _bulletSrcMap.clear();
    for (const auto& [type, free] : std::exchange(_bulletBuff, {})) {
        for (const Handle<SiegeBulletBase>& bullet : free) {
            if (bullet) Destroy(bullet->GetGameObject());
        }
    }
    // A running Precreate holds its own handle to the prototype and would go on filling the
    // emptied pool.
    for (const auto& [type, routine] : std::exchange(_creatingBuff, {})) {
        if (routine) routine->Stop();
    }
}

}  // namespace zorva
