#pragma once

#include <type_traits>
#include <utility>

namespace zorva::ui {

/// Gives a variable a value until the end of the scope, and then its old one back.
template <class T>
class ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : variable(variable), before(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { variable = std::move(before); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& variable;
    T before;
};

}  // namespace zorva::ui
