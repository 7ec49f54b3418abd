#pragma once

#include <string_view>
#include <vector>

namespace zorva {

class LuaVm;

/// Defines `print`, `printerror`, `warn`, `typeof`, `isnull`, `totable` and `cjson`.
void OpenGlobals(LuaVm& vm);

/// A global of the scripts that is not a class, for the reference of the script API.
struct ScriptGlobal {
    std::string_view name;
    std::string_view call;  // How a script uses it.
    std::string_view summary;
};

/// The globals of OpenGlobals and of the script loader.
std::vector<ScriptGlobal> ScriptGlobals();

}  // namespace zorva
