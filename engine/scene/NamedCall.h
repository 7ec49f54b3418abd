#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"

namespace zorva::engine {

/// A callback that calls a described method of an object by its name: the kind that a template can hold and that a
/// clone points at its own objects. It does nothing once the object is gone.
class NamedCall final : public Callable {
public:
    /// Without fixed arguments, the method gets as many of the caller's as it takes.
    NamedCall(Object* target, std::string method, std::optional<List> fixedArguments = {})
        : target(target), method(std::move(method)), fixedArguments(std::move(fixedArguments)) {}

    Value Call(Arguments arguments) override;
    Object* Target() const override { return target.get(); }
    std::string_view MethodName() const override { return method; }

    std::shared_ptr<NamedCall> WithTarget(Object* newTarget) const {
        return std::make_shared<NamedCall>(newTarget, method, fixedArguments);
    }

private:
    Handle<Object> target;
    std::string method;
    std::optional<List> fixedArguments;
};

/// Calls the overload that takes the most of the arguments, leaving out the rest; parameters beyond them get their
/// default, or absent. Throws KeyError when the object has no such method.
Value CallByName(Object& target, std::string_view method, Arguments arguments);

}  // namespace zorva::engine
