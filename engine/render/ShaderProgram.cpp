/*
 * Builds a program on the device and feeds its uniforms from several sets of properties. The
 * constructor works out once which property belongs to each uniform, and `Use` looks up the values
 * every time, so the order of its sources is their precedence.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/render/Texture2D.h"

namespace zorva::engine {
namespace {

constexpr std::string_view TexelSizeSuffix = "_TexelSize";

const ShaderProperties::Entry* FindFirst(ShaderProgram::Sources sources, PropertyId id) {
    for (const ShaderProperties* source : sources) {
        // The first entry wins even if its texture is null; `TextureOf` then gives white, not the
        // next source's texture.
        if (const ShaderProperties::Entry* entry = source ? source->Find(id) : nullptr) return entry;
    }
    return nullptr;
}

Texture& TextureOf(const ShaderProperties::Entry* entry) {
    return entry && entry->texture ? *entry->texture : *Texture2D::White();
}

}  // namespace

ShaderProgram::ShaderProgram(GraphicsDevice& device, const std::string& vertexSource, const std::string& fragmentSource)
    : program(GpuKind::Program, device.CreateProgram(vertexSource, fragmentSource)) {
    for (const Uniform& uniform : device.Uniforms(program.Id())) {
        std::string_view name = uniform.name;
        const bool isTexelSize = name.ends_with(TexelSizeSuffix) && uniform.type == UniformType::Vector4;
        // "_MainTex_TexelSize" is thus looked up as "_MainTex". With any type but a four-part
        // vector, the name stays whole and is an ordinary property.
        if (isTexelSize) name.remove_suffix(TexelSizeSuffix.size());
        bindings.push_back({uniform, name, isTexelSize});
    }
}

void ShaderProgram::Use(GraphicsDevice& device, Sources sources) const {
    device.UseProgram(program.Id());
    for (const auto& [uniform, property, isTexelSize] : bindings) {
        const ShaderProperties::Entry* entry = FindFirst(sources, property);
        if (uniform.type == UniformType::Texture) {
            device.BindTexture(uniform.location, TextureOf(entry).Prepare(device));
        } else if (isTexelSize) {
            const Vector2 size = TextureOf(entry).GetSize();
            // A texture of 256 by 128 gives 0.00390625, 0.0078125, 256 and 128.
            const float values[] = {1 / size.x, 1 / size.y, size.x, size.y};
            device.SetUniform(uniform, values);
        } else {
            // A matrix that nobody sets leaves positions unchanged, where zeros would collapse
            // them.
            const Matrix4x4& unset = uniform.type == UniformType::Matrix ? Matrix4x4::Identity : Matrix4x4::Zero;
            device.SetUniform(uniform, (entry ? entry->numbers : unset).Data());
        }
    }
}

}  // namespace zorva::engine
