#pragma once

namespace zorva {

/// The map's part of RegisterWorldTypes.
void RegisterMapTypes();

}  // namespace zorva
