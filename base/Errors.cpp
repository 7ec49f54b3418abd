/*
 * Turns a failed check into an exception whose message names the classes or the index involved.
 * The class names come from ClassName, which falls back to the raw type name when demangling
 * fails.
 */
#include "base/Errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace zorva {

std::string ClassName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    std::string_view name = demangled ? demangled.get() : type.name();
    if (name.ends_with('*')) name.remove_suffix(1);
    if (name.ends_with(" const")) name.remove_suffix(6);
    // The search stops at the first '<', so namespaces inside template arguments stay:
    // "zorva::Handle<zorva::Box>" gives "Handle<zorva::Box>".
    const size_t scope = name.rfind("::", name.find('<'));
    return std::string(scope == name.npos ? name : name.substr(scope + 2));
}

void ThrowNull(const std::type_info& missing) {
    Throw<NullError>("The {} is missing or destroyed", ClassName(missing));
}

void ThrowIndex(int64_t index, size_t size) {
    Throw<IndexError>("Index {} is out of range (size {})", index, size);
}

void ThrowCast(const std::type_info& actual, const std::type_info& wanted) {
    Throw<CastError>("Expected {}, got {}", ClassName(wanted), ClassName(actual));
}

}  // namespace zorva
