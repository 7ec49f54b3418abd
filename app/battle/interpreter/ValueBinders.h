#pragma once

#include "app/battle/interpreter/RedirectionTable.h"
#include "fixmath/FixVector4.h"

// The binders make the fixed-point types values of the evaluation stack. They only move raw bits: every result comes
// from the same native operation as in a compiled battle.
namespace zorva::il {

/// Moves a T between native code and the evaluation stack.
template <class T>
class ValueBinder {
public:
    /// The value in a block, or a boxed one; throws CastError for anything else. `Parse` also releases the slot.
    static T Get(EvaluationStack& stack, Address address);
    static T Parse(EvaluationStack& stack, Address address);
    /// Makes the slot a reference to a new block that holds the value.
    static void Push(const T& value, EvaluationStack& stack, Address address);

    static void CopyValueTypeToStack(const T& value, EvaluationStack& stack, Address descriptor);
    static T AssignFromStack(EvaluationStack& stack, Address descriptor);

    static void RegisterRedirections(RedirectionTable& table);
};

using Fix64Binder = ValueBinder<Fix64>;
using FixVector2Binder = ValueBinder<FixVector2>;
using FixVector3Binder = ValueBinder<FixVector3>;
using FixVector4Binder = ValueBinder<FixVector4>;

/// Registers the redirections of all four, in that order.
void RegisterValueBinders(RedirectionTable& table);

}  // namespace zorva::il
