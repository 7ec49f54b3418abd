#pragma once

namespace zorva {

class LuaVm;

/// Defines `print`, `printerror`, `warn`, `typeof`, `isnull`, `totable` and `cjson`.
void OpenGlobals(LuaVm& vm);

}  // namespace zorva
