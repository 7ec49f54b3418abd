#pragma once

#include "scripting/lua/LuaVm.h"

// How a resource path becomes a function on a Lua stack, for native code and for `require`, `dofile` and `loadfile`.
namespace zorva {

/// The bytes of a script, through the byte cache; null when there is none.
BytesPtr LoadScriptBytes(ScriptEnvironment& environment, std::string_view path);
void ClearScriptBytes();

/// Pushes the compiled chunk, or the compiler's message and gives false.
bool PushChunk(lua_State* lua, ByteSpan bytes, std::string_view chunkName);

void OpenScriptLoader(LuaVm& vm);

}  // namespace zorva
