// A unit's components.
#include <utility>

#include "battle/core/ConfigRecords.h"
#include "battle/core/TDPoolManager.h"
#include "battle/core/Trace.h"
#include "battle/units/attributes/BaseAttribute.h"
#include "battle/units/base/BaseEntity.h"
#include "battle/units/components/ComponentFactory.h"

namespace zorva::battle {

// Without an attribute row, or with an empty list, the unit simply starts with no components.
void BaseEntity::InitCom() {
    Trace(TraceId::BaseEntity_InitCom);
    if (m_tDHeroAttribute && !m_tDHeroAttribute->comTypeList.empty())
        ComponentFactory::Parse(*this, m_tDHeroAttribute->comTypeList);
}

// The public forms each write their own trace entry and share `AttachComponent`, which writes
// none.
ComponentBase* BaseEntity::AddComponent(eComType typeKey, PoolKey poolKey) {
    Trace(TraceId::BaseEntity_AddComponent, typeKey, poolKey);
    return AttachComponent(typeKey, poolKey);
}

ComponentBase* BaseEntity::AddComponentOfType(eComType typeKey) {
    Trace(TraceId::BaseEntity_AddComponentOfType);
    return AttachComponent(typeKey, ComponentFactory::GetPoolKey(typeKey));
}

/// A component that is replaced stays out of its pool.
ComponentBase* BaseEntity::AttachComponent(eComType typeKey, PoolKey poolKey) {
    auto* component = Take<ComponentBase>(poolKey);
    // The owner is set before the component can be found through its slot. Each type has one slot,
    // so a second component of a type takes the place of the first.
    component->owner = this;
    return At(_dictUniqueCom, static_cast<int>(typeKey)) = component;
}

ComponentBase* BaseEntity::FindComponent(eComType typeKey) const {
    Trace(TraceId::BaseEntity_GetComponent);
    return At(_dictUniqueCom, static_cast<int>(typeKey));
}

bool BaseEntity::RemoveComponentOfType(eComType typeKey) {
    Trace(TraceId::BaseEntity_RemoveComponent);
    // The slot is emptied before `Dispose` runs, so a look-up made during it no longer finds the
    // component. The result tells whether there was one.
    ComponentBase* component = std::exchange(At(_dictUniqueCom, static_cast<int>(typeKey)), nullptr);
    if (component) component->Dispose();
    return component != nullptr;
}

void BaseEntity::RemoveAllComponents() {
    Trace(TraceId::BaseEntity_RemoveAllComponents);
    for (ComponentBase*& component : _dictUniqueCom) DisposeAndClear(component);
}

void BaseEntity::SendMessage(int eventID) {
    Trace(TraceId::BaseEntity_SendMessage, eventID);
    // Components hear of an event in the order of their type values, not of their attachment. Each
    // slot is read only when its turn comes, so a component removed by an earlier handler is
    // skipped.
    for (ComponentBase* component : _dictUniqueCom) {
        if (component) component->OnEvent(*this, eventID);
    }
}

void BaseEntity::SendMessage(int eventID, const ComEventParam& param) {
    Trace(TraceId::BaseEntity_SendMessageWithParam, eventID);
    // Follows the same slot order as the form without a parameter.
    for (ComponentBase* component : _dictUniqueCom) {
        if (component) component->OnEvent(*this, eventID, param);
    }
}

}  // namespace zorva::battle
