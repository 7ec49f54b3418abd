/*
 * Compares and calls callbacks, and reads them from a script's frame. Apply goes through Call,
 * which makes the actual call.
 */
#include "base/Callback.h"

namespace zorva {

bool Callback::operator==(const Callback& other) const {
    // Two empty callbacks are equal; an empty one never equals a filled one.
    return callable && other.callable ? callable->IsSame(*other.callable) : callable == other.callable;
}

Value Callback::Call(Arguments arguments) const {
    // A second owner, so the callable outlives its own call even if this callback is replaced
    // meanwhile.
    const std::shared_ptr<Callable> running = callable;
    return Require(running).Call(arguments);
}

Value Callback::Apply(const List& arguments) const {
    const List kept = arguments;  // The function may change the caller's list.
    return Call(AddressesOf(kept));
}

Callback Convert<Callback>::Read(Frame& frame, size_t index) {
    const Value value = frame.ReadValue(index, type);
    if (!value.IsCallback() && !value.IsAbsent()) frame.Reject(index, type);
    return Callback(value);
}

// The addresses hold only while the list lives unchanged.
std::vector<const Value*> AddressesOf(const List& values) {
    std::vector<const Value*> addresses;
    addresses.reserve(values.size());
    for (const Value& value : values) addresses.push_back(&value);
    return addresses;
}

}  // namespace zorva
