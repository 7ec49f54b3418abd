#pragma once

#include <string>

#include "base/Object.h"

namespace zorva::engine {

/// The system's clipboard; without a window, one of this process alone.
class Clipboard {
public:
    static void Describe(TypeBuilder<Clipboard>& type);

    static std::string GetText();
    static void SetText(const std::string& text);
};

}  // namespace zorva::engine
