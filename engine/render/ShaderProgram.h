#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/ShaderProperties.h"
#include "engine/render/gfx/GraphicsDevice.h"

namespace zorva::engine {

/// One compiled variant of a shader, which knows the property behind each of its uniforms. Owned by its shader.
class ShaderProgram {
public:
    /// Sets of values, of which the first that has a property gives it. Null ones are skipped.
    using Sources = std::span<const ShaderProperties* const>;

    ShaderProgram() = default;
    /// Throws, with the compiler's message, when the sources do not build.
    ShaderProgram(GraphicsDevice& device, const std::string& vertexSource, const std::string& fragmentSource);

    /// False once its device is gone.
    explicit operator bool() const { return static_cast<bool>(program); }

    /// Makes it the device's program and feeds all its uniforms. A texture that nobody gives is white.
    void Use(GraphicsDevice& device, Sources sources) const;

private:
    struct Binding {
        Uniform uniform;
        PropertyId property;
        /// Set for "<texture>_TexelSize", where `property` is that texture.
        bool isTexelSize = false;
    };

    GpuResource program;
    std::vector<Binding> bindings;
};

}  // namespace zorva::engine
