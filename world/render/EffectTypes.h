#pragma once

namespace zorva {

/// This folder's part of RegisterWorldTypes.
void RegisterEffectTypes();

}  // namespace zorva
