#pragma once

namespace zorva::engine {

/// Registers the importers of images, meshes, materials, shaders and render textures, and the built-in assets that
/// files may refer to. docs/rendering.md gives the formats. The classes must be registered first.
void RegisterRenderImporters();

}  // namespace zorva::engine
