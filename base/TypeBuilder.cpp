#include "base/TypeBuilder.h"

#include <forward_list>

namespace zorva {

TypeBuilderBase::TypeBuilderBase(std::string_view name, const Traits& traits)
    : type(Type::Add(name, traits.kind, traits.native)) {
    type.isTrivial = traits.isTrivial;
    type.create = traits.create;
    type.isInstance = traits.isInstance;
    if (traits.kind == Type::Kind::Class && typeSlot<Object>) SetBase(&typeSlot<Object>);
}

const Type& TypeBuilderBase::AddEnum(std::string_view name, std::span<const Enumerator> enumerators, bool isFlags) {
    TypeBuilderBase builder(name, {Type::Kind::Enum});
    builder.type.isFlags = isFlags;
    for (const auto& [enumerator, number] : enumerators) {
        builder.type.enumerators.Add(std::string(enumerator), number.ToInt32());
        builder.AddConstant(enumerator, number);
    }
    return builder.type;
}

void TypeBuilderBase::SetBase(const Type* const* slot) {
    type.base = slot;
}

void TypeBuilderBase::AddMethod(std::string_view name, bool isStatic, const detail::Bound& bound,
                                std::initializer_list<Value> defaults) {
    MethodInfo method{{std::string(name), &type, isStatic}, {}, defaults, bound.result, bound.invoker};
    for (const TypeRef* input : bound.inputs) {
        if (input) method.parameters.push_back(input);
    }
    for (const TypeRef* output : bound.outputs) {
        if (output) method.outputs.push_back(output);
    }
    if (defaults.size() > method.parameters.size())
        Throw<ArgumentError>("{}.{} has too many defaults", type.name, name);
    last = &type.methods.emplace_back(std::move(method));
    lastMethod = &type.methods.back();
}

void TypeBuilderBase::AddField(std::string_view name, bool isStatic, const TypeRef& fieldType, Invoker getter,
                               Invoker setter, PlainField plain) {
    const bool isStored = !isStatic && (setter || fieldType.holding == TypeRef::Holding::Embedded);
    last = &type.properties.emplace_back(MemberInfo{std::string(name), &type, isStatic}, &fieldType, true, isStored,
                                         getter, setter, plain);
}

void TypeBuilderBase::AddProperty(std::string_view name, bool isStatic, const detail::Bound& getter, Invoker setter) {
    last = &type.properties.emplace_back(MemberInfo{std::string(name), &type, isStatic}, getter.result, false, false,
                                         getter.invoker, setter);
}

void TypeBuilderBase::AddConstant(std::string_view name, Value value) {
    static auto* constants = new std::forward_list<Value>;  // They last as long as the types.
    const Value* constant = &constants->emplace_front(std::move(value));
    AddField(
        name, true, Convert<Value>::type,
        detail::MakeInvoker(constant, [](const Invoker& invoker, void*,
                                         Frame& frame) { frame.PushValue(*detail::TargetOf<const Value*>(invoker)); }),
        {});
    type.properties.back().isConstant = true;
}

void TypeBuilderBase::SetLastStored(bool isStored) {
    type.properties.back().isStored = isStored;
}

void TypeBuilderBase::HideLast() {
    Require(last).isHidden = true;
}

void TypeBuilderBase::NameLast(std::initializer_list<std::string_view> names) {
    if (!last || last != lastMethod) Throw<StateError>("{}: only a method's parameters have names", type.name);
    if (names.size() != lastMethod->parameters.size()) {
        Throw<ArgumentError>("{}.{} takes {} arguments, not {}", type.name, lastMethod->name,
                             lastMethod->parameters.size(), names.size());
    }
    lastMethod->parameterNames.assign(names.begin(), names.end());
}

}  // namespace zorva
