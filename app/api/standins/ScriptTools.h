#pragma once

namespace zorva {

/// Registers the small classes that exist for scripts alone: makers of typed lists, profiler markers that measure
/// nothing, the inspector with which a script debugger looks into native objects, and the empty `XRandom`.
void RegisterScriptTools();

}  // namespace zorva
