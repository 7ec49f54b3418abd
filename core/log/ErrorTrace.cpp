/*
 * Builds one indented line from the error's dynamic class and the catching function's name.
 */
#include "core/log/ErrorTrace.h"

#include "base/Errors.h"

namespace zorva {

std::string ErrorTrace(const std::exception& error, std::source_location caught) {
    return fmt::format("  {} at {}", ClassName(typeid(error)), caught.function_name());
}

}  // namespace zorva
