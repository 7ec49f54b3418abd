/*
 * Copies fixed-point numbers and vectors between native values and blocks of the evaluation stack.
 * A block's fields lie below its descriptor: a Fix64 keeps its raw 64 bits at descriptor - 1, and
 * a vector keeps at descriptor - 1 - index a reference to that component's own Fix64 block.
 * Reading and writing both depend on this layout, so they have to change together.
 */
#include "app/battle/interpreter/ValueBinders.h"

#include "engine/device/Console.h"
#include "fixmath/ValueSupport.h"

namespace zorva::il {
namespace {

// The division counts components only as long as a vector holds nothing but Fix64 members. Fix64
// itself has raw bits and no components, hence 0.
template <class T>
constexpr int componentCount = std::same_as<T, Fix64> ? 0 : sizeof(T) / sizeof(Fix64);

/// The descriptor of a component's own block.
Address GetFix64Ptr(EvaluationStack& stack, Address component) {
    const Slot& slot = stack.Resolve(component);
    if (slot.kind == SlotKind::ValueTypeReference) return slot.value;
    engine::Console::LogError("Error Fix64 Ptr");
    throw NullError("A vector's component has no block");
}

}  // namespace

template <class T>
T ValueBinder<T>::Get(EvaluationStack& stack, Address address) {
    const Slot& slot = stack.Resolve(address);
    return slot.kind == SlotKind::ValueTypeReference ? AssignFromStack(stack, slot.value)
                                                     : Unbox<T>(stack.ToObject(slot));
}

template <class T>
T ValueBinder<T>::Parse(EvaluationStack& stack, Address address) {
    const T value = Get(stack, address);
    // The value has to be copied out first, since the slot may be what leads to it.
    stack.Release(stack[address]);
    return value;
}

template <class T>
void ValueBinder<T>::Push(const T& value, EvaluationStack& stack, Address address) {
    CopyValueTypeToStack(value, stack, stack.AllocValueType(address, componentCount<T>));
}

template <class T>
void ValueBinder<T>::CopyValueTypeToStack(const T& value, EvaluationStack& stack, Address descriptor) {
    if constexpr (std::same_as<T, Fix64>) {
        stack[descriptor - 1].SetWide(value.RawValue());
    } else {
        for (int index = 0; index < componentCount<T>; ++index) {
            Fix64Binder::CopyValueTypeToStack(value[index], stack, GetFix64Ptr(stack, descriptor - 1 - index));
        }
    }
}

template <class T>
T ValueBinder<T>::AssignFromStack(EvaluationStack& stack, Address descriptor) {
    if constexpr (std::same_as<T, Fix64>) {
        return Fix64::FromRaw(stack[descriptor - 1].Wide());
    } else {
        T vector;
        // Reading accepts a boxed component too, while writing insists on a block.
        for (int index = 0; index < componentCount<T>; ++index)
            vector[index] = Fix64Binder::Get(stack, descriptor - 1 - index);
        return vector;
    }
}

// The bodies are in this file, so another bound type needs its own line here to link.
template class ValueBinder<Fix64>;
template class ValueBinder<FixVector2>;
template class ValueBinder<FixVector3>;
template class ValueBinder<FixVector4>;

}  // namespace zorva::il
