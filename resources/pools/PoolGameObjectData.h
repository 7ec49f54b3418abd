#pragma once

#include <string>

#include "base/Value.h"
#include "engine/scene/Behaviour.h"

namespace zorva {

/// The base of the scene components that the scripts pool.
class PoolGameObjectData : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<PoolGameObjectData>& type);

    virtual std::string DataName() const { return ""; }
    virtual void Init(const Value& /*data*/) {}
    virtual void Destory() {}

protected:
    void Start() override { _transform = GetTransform(); }

    Handle<engine::Transform> _transform;
};

}  // namespace zorva
