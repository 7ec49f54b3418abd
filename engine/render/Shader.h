#pragma once

#include <map>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderSource.h"

namespace zorva::engine {

/// How a surface is drawn: one GLSL file, compiled when first needed for each pass and set of keywords.
class Shader : public Asset {
public:
    static void Describe(TypeBuilder<Shader>& type);

    explicit Shader(ShaderSource source);

    /// Makes a shader from a file's text, which `Find` knows until it is destroyed. Throws FormatError.
    static Shader* Load(std::string_view text);
    /// The newest loaded shader of that name, else the built-in one, else null.
    static Shader* Find(std::string_view name);
    static Shader* FindBuiltIn(std::string_view name);
    static int PropertyToID(std::string_view name) { return PropertyId(name).value; }
    /// The values that a shader reads where neither its draw nor its material has one.
    static ShaderProperties& Globals();

    const ShaderSource& GetSource() const { return source; }
    int GetPassCount() const { return static_cast<int>(source.passes.size()); }
    bool HasProperty(PropertyId id) const { return source.defaults.Find(id) != nullptr; }
    /// False when the device's compiler refuses it.
    bool IsSupported();

    /// Null, after one logged error, for a variant that does not compile.
    const ShaderProgram* Prepare(GraphicsDevice& device, int pass, uint32_t keywordMask);

private:
    struct Variant {
        ShaderProgram program;
        bool failed = false;
    };

    ShaderSource source;
    std::map<std::pair<int, uint32_t>, Variant> variants;
};

}  // namespace zorva::engine
