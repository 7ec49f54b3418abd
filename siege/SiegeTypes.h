#pragma once

namespace zorva {

/// Registers the siege's classes, and those of the layers below.
void RegisterSiegeTypes();

}  // namespace zorva
