#include "platform/native/NativeClass.h"

#include "base/TypeBuilder.h"

namespace zorva {

void NativeClass::Describe(TypeBuilder<NativeClass>& type) {
    type.Method("CallStatic", [](NativeClass& self, std::string_view function, const Rest& arguments) {
        return self.Call(function, arguments);
    });
}

Value NativeClass::Call(std::string_view function, const List& arguments) {
    const Callback* body = functions.Find(function);
    if (!body) Throw<KeyError>("{} has no function \"{}\"", name, function);
    return body->Apply(arguments);
}

NativeClass& NativeClass::Define(std::string function, Callback body) {
    functions.Set(std::move(function), std::move(body));
    return *this;
}

}  // namespace zorva
