#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/ShaderProperties.h"
#include "engine/render/gfx/RenderState.h"

namespace zorva::engine {

/// The places in the drawing order that shaders and materials name by number.
namespace queues {
inline constexpr int Geometry = 2000;
/// Up to here things are drawn first and grouped by material; beyond, from far to near.
inline constexpr int LastOpaque = 2500;
inline constexpr int Transparent = 3000;
}  // namespace queues

/// A file of an engine "shaders" folder, built into the program.
struct ShaderFile {
    std::string_view name;
    std::string_view text;
};
std::span<const ShaderFile> BuiltInShaderFiles();

/// A piece of fixed-function state: a constant, or a float property that each material sets.
struct StateSetting {
    int constant = 0;
    std::optional<PropertyId> property;
};

/// The fixed-function state of a pass: blending, culling and depth, each a constant or a material property.
struct ShaderPass {
    StateSetting sourceBlend{static_cast<int>(BlendFactor::One)};
    StateSetting destinationBlend{static_cast<int>(BlendFactor::Zero)};
    StateSetting cull{static_cast<int>(CullMode::Back)};
    StateSetting depthTest{static_cast<int>(CompareFunction::LessEqual)};
    StateSetting writeDepth{1};

    RenderState StateFor(const ShaderProperties& material) const;
};

/// A shader file taken apart: what its "#pragma" lines say, and its GLSL with the includes in place.
/// docs/rendering.md gives the format.
struct ShaderSource {
    /// Empty for a file that is only there to be included.
    std::string name;
    int queue = queues::Geometry;
    /// False for a shader that needs its vertices in object space.
    bool allowsBatching = true;
    ShaderProperties defaults;
    std::vector<std::string> keywords;
    std::vector<ShaderPass> passes;
    std::string code;

    /// Throws FormatError, naming the line, for a directive that makes no sense.
    static ShaderSource Parse(std::string_view text);

    /// What the compiler gets. `stage` is "VERTEX" or "FRAGMENT"; bit i of `keywordMask` defines keyword i.
    std::string StageText(std::string_view stage, int pass, uint32_t keywordMask) const;
};

}  // namespace zorva::engine
