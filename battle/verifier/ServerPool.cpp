/*
 * Keeps two lists under one mutex: `scenes` owns the scenes until the pool ends, and `m_pool`
 * points to the idle ones. A loan takes a scene from the front; its deleter disposes of it, and
 * the scene resets itself and returns through `ToPool`.
 */
#include "battle/verifier/ServerPool.h"

#include "battle/verifier/TDServerBattleScene.h"

namespace zorva::battle {

void ServerPool::GiveBack::operator()(TDServerBattleScene* scene) const {
    scene->Dispose();
}

ServerPool::ServerPool(BattleEnvironment& environment) : environment(environment) {}

ServerPool::~ServerPool() = default;

ServerPool::Loan ServerPool::GetBattleScene() {
    const std::lock_guard lock(mutex);
    if (m_pool.empty()) AddIdleScene();
    TDServerBattleScene* scene = m_pool.front();
    m_pool.pop_front();
    scene->isToPool = false;
    return Loan(scene);
}

void ServerPool::ToPool(TDServerBattleScene& scene) {
    const std::lock_guard lock(mutex);
    // Without the exchange, a scene returned twice would stand in the queue twice and could be
    // lent to two requests at once.
    if (!std::exchange(scene.isToPool, true)) m_pool.push_back(&scene);
}

void ServerPool::InitPool() {
    constexpr int sceneCount = 64;
    const std::lock_guard lock(mutex);
    for (int i = 0; i < sceneCount; ++i) AddIdleScene();
}

// The caller holds the mutex.
void ServerPool::AddIdleScene() {
    TDServerBattleScene& scene = *scenes.emplace_back(std::make_unique<TDServerBattleScene>(environment, *this));
    scene.Guid = creator.CreateOtherId();
    scene.isToPool = true;
    m_pool.push_back(&scene);
}

}  // namespace zorva::battle
