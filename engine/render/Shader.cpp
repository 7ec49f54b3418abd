/*
 * Finds shaders by name and compiles their variants on demand. Loaded and built-in shaders live in
 * two separate lists held by the engine, and `Find` goes through the loaded ones first, so a
 * loaded shader hides a built-in one of its name. `Prepare` caches a result for each pass and
 * keyword mask, failures included, so a broken variant costs one compilation and one message.
 */
#include "engine/render/Shader.h"

#include <list>

#include "base/Errors.h"
#include "engine/Engine.h"
#include "engine/device/Console.h"
#include "engine/render/PropertyMembers.h"

namespace zorva::engine {
namespace {

// A type of its own, because `Engine::Get` tells its objects apart by type.
struct ShaderGlobals : ShaderProperties {};

/// The shaders that came from files, oldest first.
struct LoadedShaders {
    // A handle turns empty when its shader is destroyed, so readers check it first.
    std::vector<Handle<Shader>> shaders;
};

struct BuiltInShaders {
    BuiltInShaders() {
        for (const ShaderFile& file : BuiltInShaderFiles()) {
            // Inside the loop, so that a file that does not parse is logged and the rest still
            // load. One that parses but has no name is passed over silently, where `Load` would
            // throw.
            try {
                ShaderSource source = ShaderSource::Parse(file.text);
                if (!source.name.empty()) shaders.emplace_back(std::move(source));
            } catch (const FormatError& error) {
                Console::LogException(error, file.name);
            }
        }
    }

    // A list, since `FindBuiltIn` hands out addresses of its elements and a list never moves them.
    std::list<Shader> shaders;
};

}  // namespace

Shader::Shader(ShaderSource source) : source(std::move(source)) {
    // The member, as the parameter of the same name has been moved from.
    SetName(this->source.name);
}

Shader* Shader::Load(std::string_view text) {
    ShaderSource source = ShaderSource::Parse(text);
    if (source.name.empty()) throw FormatError("The shader has no \"#pragma name\"");
    auto& loaded = Engine::Get<LoadedShaders>().shaders;
    // Clears out destroyed shaders, so that repeated loading does not grow the list for good.
    // Parsing comes earlier, so a text that throws leaves the list as it was.
    std::erase_if(loaded, [](const Handle<Shader>& shader) { return !shader; });
    return loaded.emplace_back(NewAsset<Shader>(std::move(source))).get();
}

Shader* Shader::Find(std::string_view name) {
    const auto& loaded = Engine::Get<LoadedShaders>().shaders;
    // From the back, where the newest are. Once that one is destroyed, an older shader of the same
    // name is found again.
    for (auto shader = loaded.rbegin(); shader != loaded.rend(); ++shader) {
        if (*shader && (*shader)->GetName() == name) return shader->get();
    }
    return FindBuiltIn(name);
}

Shader* Shader::FindBuiltIn(std::string_view name) {
    for (Shader& shader : Engine::Get<BuiltInShaders>().shaders) {
        if (shader.GetName() == name) return &shader;
    }
    return nullptr;
}

ShaderProperties& Shader::Globals() {
    return Engine::Get<ShaderGlobals>();
}

bool Shader::IsSupported() {
    GraphicsDevice* device = GraphicsDevice::Current();
    // Without a device nothing is tried and the answer is true. Only the variants with no keywords
    // are tested, and they stay compiled for later draws.
    for (int pass = 0; device && pass < GetPassCount(); ++pass) {
        if (!Prepare(*device, pass, 0)) return false;
    }
    return true;
}

const ShaderProgram* Shader::Prepare(GraphicsDevice& device, int pass, uint32_t keywordMask) {
    // Creates an empty variant on first use. Map elements do not move, so a returned program stays
    // at its address while others are added.
    Variant& variant = variants[{pass, keywordMask}];
    // A program whose device is gone counts as false and is compiled again. A failure is kept,
    // even for another device.
    if (!variant.program && !variant.failed) {
        try {
            variant.program = ShaderProgram(device, source.StageText("VERTEX", pass, keywordMask),
                                            source.StageText("FRAGMENT", pass, keywordMask));
        } catch (const FormatError& error) {
            variant.failed = true;
            Console::LogError(
                fmt::format("Pass {} of shader \"{}\" does not compile: {}", pass, GetName(), error.what()));
        }
    }
    return variant.failed ? nullptr : &variant.program;
}

void Shader::Describe(TypeBuilder<Shader>& type) {
    type.Base<Asset>()
        .Property("isSupported", &Shader::IsSupported)
        .Property("passCount", &Shader::GetPassCount)
        .StaticMethod("Find", &Shader::Find)
        .StaticMethod("PropertyToID", &Shader::PropertyToID)
        .StaticMethod("SetGlobalFloat", [](PropertyId id, float value) { Globals().SetFloat(id, value); })
        .StaticMethod("SetGlobalColor", [](PropertyId id, Color value) { Globals().SetColor(id, value); })
        .StaticMethod("SetGlobalVector", [](PropertyId id, Vector4 value) { Globals().SetVector(id, value); })
        .StaticMethod("SetGlobalMatrix", [](PropertyId id, Matrix4x4 value) { Globals().SetMatrix(id, value); })
        .StaticMethod("SetGlobalTexture", [](PropertyId id, Texture* value) { Globals().SetTexture(id, value); })
        .StaticMethod("GetGlobalFloat", [](PropertyId id) { return Globals().GetFloat(id); })
        .StaticMethod("GetGlobalColor", [](PropertyId id) { return Globals().GetColor(id); })
        .StaticMethod("GetGlobalVector", [](PropertyId id) { return Globals().GetVector(id); });
}

}  // namespace zorva::engine
