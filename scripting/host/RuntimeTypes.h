#pragma once

namespace zorva {

/// Registers the general helpers of scripts: `String`, `Path`, `DateTime`, `TimeSpan` and `GC`.
void RegisterRuntimeHelperTypes();

/// Collects the Lua VM's garbage, and gives the heap's free pages back to the system.
void CollectGarbage();

}  // namespace zorva
