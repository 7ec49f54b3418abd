#pragma once

#include <initializer_list>
#include <string_view>

#include "base/Errors.h"
#include "core/json/JSONNode.h"

// For JSON that people write by hand, where a slip must be an error that says where it is.
namespace zorva::engine {

/// Standard JSON with "//" comments. Unlike JSON::Parse it forgives nothing: throws FormatError with the line.
JSONNode ParseStrictJson(std::string_view text);

/// Each throws FormatError when the node is missing or of another kind.
const JSONNode& ExpectArray(const JSONNode& node);
const JSONNode& ExpectObject(const JSONNode& node);
/// Also refuses an object with a key that is not listed.
const JSONNode& ExpectObject(const JSONNode& node, std::initializer_list<std::string_view> knownKeys);
std::string ExpectText(const JSONNode& node);
double ExpectNumber(const JSONNode& node);
int64_t ExpectInteger(const JSONNode& node);
bool ExpectBool(const JSONNode& node);

/// Runs `read`, and puts `place` in front of the message of any error that it throws.
template <class Read>
decltype(auto) Within(std::string_view place, Read&& read) {
    try {
        return read();
    } catch (const Error& error) {
        Throw<FormatError>("{}: {}", place, error.what());
    }
}

}  // namespace zorva::engine
