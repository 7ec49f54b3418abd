#pragma once

namespace zorva {

/// Registers what scripts and templates see of the application core, and of `base` below it.
void RegisterCoreTypes();

}  // namespace zorva
