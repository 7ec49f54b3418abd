#pragma once

#include <string>

#include "app/battle/interpreter/EvaluationStack.h"
#include "base/OrderedMap.h"

namespace zorva::il {

/// A native function that stands in for a method. It finds its arguments below `top`, the first one deepest, leaves its
/// result in the first one's slot, and gives the new top.
struct Redirection {
    /// The method, such as "Fix64.op_Addition(Fix64, int): Fix64". A target is listed first, as "this".
    std::string signature;
    /// A constructor makes a new value with `isNewObject`, and otherwise writes into the value below its arguments.
    Address (*call)(EvaluationStack& stack, Address top, bool isNewObject);
    int argumentCount;
    bool isConstructor;
};

/// The methods that a domain runs natively, in order of registration.
class RedirectionTable {
public:
    /// The first one for a method stays.
    void Register(const Redirection& redirection) { redirections.TryAdd(redirection.signature, redirection); }

    /// Runs a method on the arguments on top of the stack; throws KeyError when it has no redirection.
    void Invoke(std::string_view signature, EvaluationStack& stack, bool isNewObject = true) const;

    std::vector<std::string> Signatures() const { return redirections.Keys(); }

private:
    OrderedMap<std::string, Redirection> redirections;
};

}  // namespace zorva::il
