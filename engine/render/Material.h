#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/ShaderProperties.h"

namespace zorva::engine {

class Shader;

/// A shader with values for its properties and a set of keywords. A property starts with the shader's default.
class Material : public Asset, public ShaderProperties {
public:
    static void Describe(TypeBuilder<Material>& type);

    /// Without a shader it draws in the error colour.
    explicit Material(Shader* shader = nullptr);
    ~Material() override;

    /// The one material of a built-in shader that all may share and none should change. Throws for an unknown name.
    static Material* BuiltIn(std::string_view shaderName);
    /// A new material with this one's name, shader, values and keywords.
    Material* Clone() const override;

    Shader* GetShader() const;
    /// Keeps the values that are set.
    void SetShader(Shader* value);
    int GetPassCount() const;
    /// Whether the shader declares the property.
    bool HasProperty(PropertyId id) const;
    /// Takes the values, keywords and queue, but not the shader.
    void CopyPropertiesFromMaterial(const Material& other);

    /// "_Color".
    Color GetMainColor() const;
    void SetMainColor(Color value);
    /// "_MainTex".
    Texture* GetMainTexture() const;
    void SetMainTexture(Texture* value);

    /// A shader reads both as the vector "<texture>_ST".
    Vector2 GetTextureScale(PropertyId texture) const;
    Vector2 GetTextureOffset(PropertyId texture) const;
    void SetTextureScale(PropertyId texture, Vector2 scale);
    void SetTextureOffset(PropertyId texture, Vector2 offset);

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    /// Bit i stands for the shader's keyword i.
    uint32_t GetKeywordMask() const { return keywordMask; }

    /// The shader's queue, unless one was set; -1 goes back to the shader's.
    int GetRenderQueue() const;
    void SetRenderQueue(int queue) { renderQueue = queue; }

private:
    void RefreshKeywordMask();

    Handle<Shader> shader;
    std::vector<std::string> keywords;
    uint32_t keywordMask = 0;
    int renderQueue = -1;
};

}  // namespace zorva::engine
