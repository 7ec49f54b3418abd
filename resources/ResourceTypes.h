#pragma once

namespace zorva {

/// Lists the classes of resources/, and all that lies below, in the type registry. A second call does nothing.
void RegisterResourceTypes();

}  // namespace zorva
