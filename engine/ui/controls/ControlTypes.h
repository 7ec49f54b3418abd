#pragma once

namespace zorva::engine {

/// The controls' part of RegisterEngineTypes.
void RegisterControlTypes();

}  // namespace zorva::engine
