#include "app/battle/interpreter/RedirectionTable.h"

namespace zorva::il {

void RedirectionTable::Invoke(std::string_view signature, EvaluationStack& stack, bool isNewObject) const {
    const Redirection* redirection = redirections.Find(signature);
    if (!redirection) Throw<KeyError>("{} has no redirection", signature);

    // A constructor only reads its arguments, and its result takes the first one's slot: releasing them is for us.
    std::array<Slot, 4> arguments;
    const int kept = redirection->isConstructor ? redirection->argumentCount : 0;
    for (int index = 0; index < kept; ++index) At(arguments, index) = stack[stack.top - 1 - index];
    stack.top = redirection->call(stack, stack.top, isNewObject);
    for (Slot& argument : arguments) stack.Release(argument);
}

}  // namespace zorva::il
