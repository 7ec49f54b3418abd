#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Texture.h"

namespace zorva::engine {

/// The number that stands for a shader property's name throughout the process. Code that runs every frame keeps one
/// and so spares the look-up. Main thread only.
struct PropertyId {
    int value = 0;

    PropertyId(int value) : value(value) {}
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    /// Throws for a number that no name has.
    const std::string& Name() const;

    bool operator==(const PropertyId&) const = default;
};

/// Values for a shader's inputs: those of a material, those of one draw, or the global ones.
/// A property that was never set reads as zero, the identity or null.
class ShaderProperties {
public:
    /// A float is the first number, a vector or colour the first column.
    struct Entry {
        PropertyId id;
        Matrix4x4 numbers;
        Handle<Texture> texture;
    };

    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
    void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetColor(PropertyId id, Color value) { SetVector(id, value.ToVector4()); }
    void SetVector(PropertyId id, Vector4 value) { Slot(id).numbers.columns[0] = value; }
    void SetMatrix(PropertyId id, const Matrix4x4& value) { Slot(id).numbers = value; }
    void SetTexture(PropertyId id, Texture* value) { Slot(id).texture = value; }

    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    int GetInt(PropertyId id) const { return math::TruncateToInt(GetFloat(id)); }
    Color GetColor(PropertyId id) const { return Color(GetVector(id)); }
    Vector4 GetVector(PropertyId id) const;
    Matrix4x4 GetMatrix(PropertyId id) const;
    Texture* GetTexture(PropertyId id) const;

    const Entry* Find(PropertyId id) const {
        for (const Entry& entry : entries) {
            if (entry.id == id) return &entry;
        }
        return nullptr;
    }
    bool IsEmpty() const { return entries.empty(); }
    void Clear() { entries.clear(); }
    /// Takes over those values of `defaults` that are not set here.
    void FillFrom(const ShaderProperties& defaults);

private:
    Entry& Slot(PropertyId id);

    std::vector<Entry> entries;
};

/// Values that override a material's for one renderer, which takes a copy of them.
class MaterialPropertyBlock : public Object, public ShaderProperties {
public:
    static void Describe(TypeBuilder<MaterialPropertyBlock>& type);
};

}  // namespace zorva::engine
