#pragma once

namespace zorva {

/// Registers the script helpers that reach the upper layers, and all that lies below. Call it before any VM starts.
void RegisterScriptApiTypes();

}  // namespace zorva
