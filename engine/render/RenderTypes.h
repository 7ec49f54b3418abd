#pragma once

namespace zorva::engine {

/// The part of `RegisterEngineTypes` for rendering, raw input, the screen and the application.
void RegisterRenderTypes();

}  // namespace zorva::engine
