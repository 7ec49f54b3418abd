/*
 * Hands out battle objects, view tables and containers from stacks of spares and makes a new one
 * only when the stack is empty. Spares are cleaned when they are taken, not when they are put
 * back.
 */
#include "battle/core/TDPoolManager.h"

#include "base/Value.h"
#include "battle/core/BattleContext.h"
#include "battle/core/BattleEnvironment.h"
#include "battle/core/PoolClasses.h"

namespace zorva::battle {
namespace {

// Clearing on the way out means that a returned container keeps its contents until its next use.
template <class Container>
Container* TakeSpare(std::vector<Container*>& spares, Arena& arena) {
    if (spares.empty()) return arena.New<Container>();
    Container* spare = spares.back();
    spares.pop_back();
    spare->clear();
    return spare;
}

}  // namespace

TDPoolManager& TDPoolManager::Instance() {
    return BattleContext::Current().Pools();
}

PoolObject* TDPoolManager::GetObject(PoolKey key) {
    PoolObject::Stack& stack = At(m_pool, static_cast<int32_t>(key));
    if (stack.empty()) {
        PoolObject* object = ConstructPoolObject(key, arena);
        // The object keeps the address of its stack, so the stacks must stay in place while
        // objects are in use.
        object->SetPool(&stack, key);
        return object;
    }
    PoolObject* object = stack.back();
    stack.pop_back();
    // A new object skips this call, so the first use and a reuse take different paths.
    object->OnPoolReset();
    object->isToPool = false;
    return object;
}

void TDPoolManager::Dispose() {
    for (PoolObject::Stack& stack : m_pool) stack.clear();
}

void TDPoolManager::Reset() {
    Dispose();
    m_hashtables.clear();
    m_fix64List.clear();
    _queueListBaseSkill.clear();
}

TablePtr TDPoolManager::GetHashtable() {
    if (m_hashtables.empty()) return BattleContext::Current().Environment().host.NewViewTable();
    TablePtr table = std::move(m_hashtables.back());
    m_hashtables.pop_back();
    // A script that still holds this table sees it emptied here, not at its return.
    table->Clear();
    return table;
}

void TDPoolManager::ToHashTablePool(TablePtr table) {
    if (table) m_hashtables.push_back(std::move(table));
}

TDPoolManager::Fix64List* TDPoolManager::GetFix64List() {
    return TakeSpare(m_fix64List, arena);
}

void TDPoolManager::Fix64ListToPool(Fix64List* list) {
    if (list) m_fix64List.push_back(list);
}

TDPoolManager::SkillQueue* TDPoolManager::GetListBaseSkill() {
    return TakeSpare(_queueListBaseSkill, arena);
}

void TDPoolManager::ListBaseSkillToPool(SkillQueue* queue) {
    if (queue) _queueListBaseSkill.push_back(queue);
}

}  // namespace zorva::battle
