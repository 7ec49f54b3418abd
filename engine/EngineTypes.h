#pragma once

namespace zorva::engine {

/// Lists every engine class, value type and enumeration in the type registry. A second call does nothing.
void RegisterEngineTypes();

}  // namespace zorva::engine
