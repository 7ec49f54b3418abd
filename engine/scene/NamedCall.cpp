/*
 * Calls methods by name through the target's type description; NamedCall picks the arguments,
 * CallByName the overload.
 */
#include "engine/scene/NamedCall.h"

#include <algorithm>

#include "base/Type.h"

namespace zorva::engine {

Value NamedCall::Call(Arguments arguments) {
    if (!target) return {};
    return fixedArguments ? CallByName(*target, method, AddressesOf(*fixedArguments))
                          : CallByName(*target, method, arguments);
}

Value CallByName(Object& target, std::string_view method, Arguments arguments) {
    const Overloads overloads = target.GetType().FindOverloads(method);
    if (overloads.empty()) Throw<KeyError>("{} has no method {}", target.GetType().Name(), method);
    // A sole overload gets all the arguments, uncut.
    if (overloads.size() == 1) return overloads.front()->Invoke(&target, arguments);

    size_t mostTaken = 0;
    for (const MethodInfo* overload : overloads) mostTaken = std::max(mostTaken, overload->parameters.size());
    // Cut to the longest overload: three arguments for overloads of one and two parameters become
    // two before the selection.
    arguments = arguments.first(std::min(arguments.size(), mostTaken));
    return SelectOverload(overloads, ValueFrame(arguments)).Invoke(&target, arguments);
}

}  // namespace zorva::engine
