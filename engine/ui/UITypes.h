#pragma once

namespace zorva::engine {

/// The UI's part of RegisterEngineTypes.
void RegisterUITypes();

}  // namespace zorva::engine
