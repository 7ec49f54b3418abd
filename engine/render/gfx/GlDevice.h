#pragma once

#include <memory>

namespace zorva::engine {

class GraphicsDevice;

/// The device on OpenGL ES 3.0. A context must be current on this thread for as long as the device lives.
std::unique_ptr<GraphicsDevice> CreateGlDevice();

}  // namespace zorva::engine
