#pragma once

#include <exception>
#include <source_location>
#include <string>

namespace zorva {

/// What the logs print in place of a stack trace, which a C++ error does not carry: its class and where it was caught.
std::string ErrorTrace(const std::exception& error, std::source_location caught = std::source_location::current());

}  // namespace zorva
