#pragma once

namespace zorva::net {

/// Registers the network's classes and `LuaManager.SimpleInstrSend`, and all that lies below.
void RegisterNetTypes();

}  // namespace zorva::net
