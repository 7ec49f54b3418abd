#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/core/PoolKey.h"

namespace zorva::battle {

/// The root of the pooled classes and of the state-machine transitions. Battle objects have identity and are never
/// copied; their destructors run when the battle is over and must neither trace nor touch other objects.
class TDObject {
public:
    TDObject() = default;
    TDObject(const TDObject&) = delete;
    TDObject& operator=(const TDObject&) = delete;
    virtual ~TDObject() = default;
};

/// An object that is taken from a pool of its battle and goes back with `Dispose`. The battle's context owns its
/// memory, so a stale pointer stays readable: it sees the pooled object, or its next user.
class PoolObject : public TDObject {
public:
    using Stack = std::vector<PoolObject*>;

    /// Runs when the object is taken again: never on a new object, never when it goes back.
    virtual void OnPoolReset() = 0;
    /// Runs just before the object goes back.
    virtual void OnPoolDispose() {}
    /// Returns the object to its pool. A second return is logged and otherwise ignored.
    virtual void Dispose();
    /// The text form for logs; by default the full class name.
    virtual std::string ToString();

    void SetPool(Stack* pool, PoolKey poolKey) {
        _pool = pool;
        _poolKey = poolKey;
    }
    PoolKey GetPoolKey() const { return _poolKey; }
    /// The name of the pooled class; empty for an object that was not made by a pool.
    std::string_view ClassName() const { return PoolClassName::NameOf(_poolKey); }

    /// True while the object lies in its pool.
    bool isToPool = false;

private:
    std::string FullClassName() const;

    PoolKey _poolKey = PoolKey::Unknown;
    Stack* _pool = nullptr;
};

/// Returns `object` to its pool, if there is one, and clears the link.
template <class T>
void DisposeAndClear(T*& object) {
    if (object) object->Dispose();
    object = nullptr;
}

}  // namespace zorva::battle
