#pragma once

#include <string>
#include <string_view>

#include "base/Object.h"

namespace zorva::engine {

/// A few texts that outlast the process, kept in "preferences.json" in the storage. Each change is saved at once; a
/// failure to save is logged, and the value then holds for this run.
class Preferences {
public:
    static void Describe(TypeBuilder<Preferences>& type);

    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
};

}  // namespace zorva::engine
