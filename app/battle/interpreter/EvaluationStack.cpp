/*
 * Keeps value types in blocks above the argument slots and reuses freed blocks before it grows.
 * Slots name blocks and objects by index, so references survive a growth of the vectors, but C++
 * references to slots do not.
 */
#include "app/battle/interpreter/EvaluationStack.h"

#include <algorithm>

#include "base/Errors.h"

namespace zorva::il {
namespace {

bool RefersToObject(const Slot& slot) {
    // Relies on the three object kinds being the last in the enum.
    return slot.kind >= SlotKind::Object;
}

}  // namespace

Slot& EvaluationStack::operator[](Address address) {
    return At(slots, address);
}

Slot& EvaluationStack::Resolve(Address address) {
    Slot& slot = (*this)[address];
    // Follows one reference only, and the result may be a reference itself.
    if (slot.kind != SlotKind::SlotReference) return slot;
    if (slot.value < 0 || slot.value >= std::ssize(slots)) throw NullError("The slot refers to no slot");
    return slots[slot.value];
}

Address EvaluationStack::AllocValueType(Address address, int components) {
    // A Fix64 has no components but still needs one field for its value. A vector of two takes
    // three blocks: its own and one for each component.
    const Address descriptor = AllocBlock(std::max(components, 1));
    for (int field = 1; field <= components; ++field) AllocValueType(descriptor - field, 0);
    // Looked up only now, because the allocations above may resize the vector and move its slots.
    Slot& slot = (*this)[address];
    slot.kind = SlotKind::ValueTypeReference;
    slot.value = descriptor;
    return descriptor;
}

Address EvaluationStack::AllocBlock(int fields) {
    if (freeBlocks.empty()) {
        slots.resize(slots.size() + mostFields + 1);
        // The descriptor is the block's highest slot. The first growth takes 256 slots to 261, so
        // it is 260, with the fields from 259 down.
        freeBlocks.push_back(static_cast<Address>(slots.size() - 1));
    }
    const Address descriptor = freeBlocks.back();
    freeBlocks.pop_back();
    ++liveBlocks;
    slots[descriptor] = {SlotKind::Descriptor, fields};
    std::fill_n(&slots[descriptor - fields], fields, Slot{SlotKind::Long});
    return descriptor;
}

void EvaluationStack::Release(Slot& slot) {
    // Only the last object can go, since removing another would shift the indices that other slots
    // hold.
    if (RefersToObject(slot) && slot.value == std::ssize(objects) - 1) objects.pop_back();
    if (slot.kind != SlotKind::ValueTypeReference) return;

    Slot& descriptor = (*this)[slot.value];
    if (descriptor.kind != SlotKind::Descriptor) throw StateError("The block has been freed already");
    // The empty kind is what lets a second release through a copied reference be noticed. Both
    // values stay readable for the steps below.
    descriptor.kind = slot.kind = SlotKind::Empty;
    for (int field = 1; field <= descriptor.value; ++field) Release(slots[slot.value - field]);
    freeBlocks.push_back(slot.value);
    --liveBlocks;
}

void EvaluationStack::PutObject(Address address, std::any object) {
    (*this)[address] = {SlotKind::Object, static_cast<int32_t>(objects.size())};
    objects.push_back(std::move(object));
}

const std::any& EvaluationStack::ToObject(const Slot& slot) const {
    if (!RefersToObject(slot)) Throw<CastError>("A slot of kind {} holds no object", static_cast<int>(slot.kind));
    return At(objects, slot.value);
}

}  // namespace zorva::il
