#pragma once

#include <array>
#include <deque>
#include <memory>
#include <typeinfo>
#include <vector>

#include "base/Errors.h"
#include "battle/core/Arena.h"
#include "battle/core/PoolObject.h"
#include "fixmath/Fix64.h"

namespace zorva {
struct Table;
}

namespace zorva::battle {

class BaseSkill;

/// The object pools of one battle, owned by its context. Reuse is last in, first out and writes trace points, so the
/// history of the pools is part of the checksum: never warm, trim or share them.
class TDPoolManager {
public:
    using Fix64List = std::vector<Fix64>;
    using SkillQueue = std::deque<BaseSkill*>;
    using Stacks = std::array<PoolObject::Stack, PoolClassName::POOL_MAX_INDEX>;

    explicit TDPoolManager(Arena& arena) : arena(arena) {}

    /// The pools of the thread's current battle.
    static TDPoolManager& Instance();

    /// The object returned last, after its `OnPoolReset`, or else a new one. Throws for a key without a class.
    PoolObject* GetObject(PoolKey key);
    /// Empties the object stacks. Frees nothing: objects in use may still point at the pooled ones.
    void Dispose();
    /// Also drops the spare containers, before the arena is emptied.
    void Reset();
    const Stacks& AllPool() const { return m_pool; }

    /// An empty view command table. Tables are shared, because a script may still hold one after it was put back.
    std::shared_ptr<Table> GetHashtable();
    void ToHashTablePool(std::shared_ptr<Table> table);
    Fix64List* GetFix64List();
    void Fix64ListToPool(Fix64List* list);
    SkillQueue* GetListBaseSkill();
    void ListBaseSkillToPool(SkillQueue* queue);

private:
    Arena& arena;
    Stacks m_pool;
    std::vector<std::shared_ptr<Table>> m_hashtables;
    std::vector<Fix64List*> m_fix64List;
    std::vector<SkillQueue*> _queueListBaseSkill;
};

/// Takes an object from the current battle's pools. Throws unless the key's class is a `T`.
template <class T>
T* Take(PoolKey key) {
    PoolObject* object = TDPoolManager::Instance().GetObject(key);
    if (&typeid(*object) == &typeid(T)) return static_cast<T*>(object);  // Spares the usual case a dynamic cast.
    return CheckedCast<T>(object);
}

}  // namespace zorva::battle
