#pragma once

namespace zorva {

/// Registers the Lua-bound components, and all that lies below.
void RegisterScriptComponentTypes();

}  // namespace zorva
