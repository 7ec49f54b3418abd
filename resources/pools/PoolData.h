#pragma once

#include "base/Object.h"

namespace zorva {

/// The base of the data objects that `PoolManager` recycles. They are shared.
class PoolData : public Object {
public:
    static void Describe(TypeBuilder<PoolData>& type);

    /// It is being handed out.
    virtual void Init() {}
    /// It is being given back.
    virtual void Destory() {}
    /// Takes it out of circulation.
    virtual void RemoveFromMemory() { _isRemove = true; }

    bool isRemove() const { return _isRemove; }

private:
    bool _isRemove = false;
};

}  // namespace zorva
