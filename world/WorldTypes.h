#pragma once

namespace zorva {

/// Registers the scenes and the world, and all that lies below.
void RegisterWorldTypes();

}  // namespace zorva
