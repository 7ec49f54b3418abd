#pragma once

#include "base/Text.h"

namespace zorva {

/// The battle module as a resource: a scrambled file in a bundle of its own, which a hot update may replace.
struct BattleAssembly {
    /// Whether the installed one is another than the app's own, of which the compiled battle is the twin.
    static bool IsUpdated();
    /// Its plain bytes. Throws when it is missing, or when its bundle is not the file that the version list describes.
    static ByteArray Read();
};

}  // namespace zorva
