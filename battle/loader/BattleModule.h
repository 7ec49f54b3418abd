#pragma once

#include <memory>
#include <string_view>

#include "battle/core/BattleEntry.h"

namespace zorva::battle {

class BattleHost;

/// A loaded battle module. It stays mapped while this object or any of its entries lives, and while a call into it is
/// on the stack. Nothing that an entry returns or throws points into it. Main thread only.
class BattleModule {
public:
    /// Loads the plain bytes of a module from memory. The caller has checked where they come from, and keeps `host`
    /// alive. Throws for bytes without this client's interface stamp, before any of their code runs, and for a module
    /// that does not load.
    BattleModule(ByteSpan image, BattleHost& host);

    /// A new battle; throws for a name other than `BattleEntry::TypeName`.
    std::shared_ptr<BattleEntry> Instantiate(std::string_view typeName) const;

private:
    class Entry;
    struct Mapping;

    std::shared_ptr<Mapping> mapping;
};

}  // namespace zorva::battle
