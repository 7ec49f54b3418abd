#pragma once

namespace zorva {

/// Registers the classes of platform/, and all that lies below.
void RegisterPlatformTypes();

}  // namespace zorva
