#pragma once

namespace zorva {

/// Lists the resource layer's classes in the type registry. A second call does nothing.
void RegisterResourceTypes();

}  // namespace zorva
