#pragma once

#include <memory>
#include <string_view>

#include "battle/core/BattleEntry.h"
#include "battle/core/BattleHost.h"

namespace zorva::battle {

/// Every module holds this text, with its final zero. A client loads only a module with its own stamp, so raise the
/// number with any change to the layout of what crosses between them: this file, `BattleEntry`, `BattleHost`, `Value`
/// with its lists, tables, boxes and callbacks, and `JSONNode`.
inline constexpr char BattleModuleStamp[] = "zorva battle module, interface 2";

/// The loadable module's copy of the battle code, with tables and speeds of its own. It must outlive its entries.
class BattleLibrary {
public:
    virtual ~BattleLibrary() = default;

    /// Null for a name other than `BattleEntry::TypeName`.
    virtual std::unique_ptr<BattleEntry> Instantiate(std::string_view typeName) = 0;
};

/// The module's one function. The caller owns the library and keeps the host alive.
using OpenBattleLibrary = BattleLibrary*(BattleHost* host);
inline constexpr char OpenBattleLibraryName[] = "ZorvaOpenBattleLibrary";

}  // namespace zorva::battle
