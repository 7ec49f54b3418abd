#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "base/TypeRef.h"
#include "battle/core/BattleEntry.h"
#include "battle/core/BattleHost.h"
#include "core/json/JSONNode.h"

namespace zorva::battle {

/// Every module holds this text, with its final zero. A client loads only a module with its own stamp, so raise the
/// number with any change to the layout of what crosses between them: this file, `BattleEntry`, `BattleHost`, `Value`
/// with its lists, tables, boxes and callbacks, and `JSONNode`.
inline constexpr char BattleModuleStamp[] = "zorva battle module, interface 3";

/// The loadable module's copy of the battle code, with tables and speeds of its own. It must outlive its entries.
///
/// The module has copies of its own of the classes it shares with the client, and a standard library may tell classes
/// apart by the address of their type information. So neither side can recognise an object that the other made, and
/// the client asks the module to make, or to read, the objects that cross.
class BattleLibrary {
public:
    virtual ~BattleLibrary() = default;

    /// Null for a name other than `BattleEntry::TypeName`.
    virtual std::unique_ptr<BattleEntry> Instantiate(std::string_view typeName) = 0;

    /// A value of the module's making that holds the node, which stays shared.
    virtual Value ImportJSON(const JSONNode& node) = 0;
    /// A callback of the module's making that calls this one.
    virtual Value ImportCallback(std::shared_ptr<Callable> callable) = 0;
    /// The node that a value of the module's making holds; none for any other value.
    virtual std::optional<JSONNode> ExportJSON(const Value& value) = 0;
};

/// The node that a value holds, if this side made it as a JSON node.
inline const JSONNode* BoxedJSON(const Value& value) {
    Box* box = value.TryAs<Box>();
    return box && *box->Content().native == typeid(JSONNode) ? static_cast<const JSONNode*>(box->Data()) : nullptr;
}

/// The module's one function. The caller owns the library and keeps the host alive.
using OpenBattleLibrary = BattleLibrary*(BattleHost* host);
inline constexpr char OpenBattleLibraryName[] = "ZorvaOpenBattleLibrary";

}  // namespace zorva::battle
