#pragma once

namespace zorva {

/// Registers the classes of runtime, and those of the core and the engine.
void RegisterAppRuntimeTypes();

}  // namespace zorva
