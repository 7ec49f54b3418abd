#pragma once

namespace zorva {

/// Registers every class of the client. The client, the packer and the whole-system tests all start with this.
void RegisterGameTypes();

}  // namespace zorva
