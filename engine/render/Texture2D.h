#pragma once

#include <span>
#include <vector>

#include "base/Text.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace zorva::engine {

/// A texture whose pixels lie in memory, row by row from the bottom. Changes are drawn after `Apply`.
class Texture2D : public Texture {
public:
    static void Describe(TypeBuilder<Texture2D>& type);

    /// Every byte starts as zero.
    explicit Texture2D(int width = 1, int height = 1, TextureFormat format = TextureFormat::RGBA32);

    /// One opaque pixel each, owned by the engine.
    static Texture2D* White();
    static Texture2D* Black();

    Texture2D* Clone() const override;
    /// Discards the pixels.
    void Resize(int width, int height);

    std::span<uint8_t> GetRawData() { return pixels; }
    ByteSpan GetRawData() const { return pixels; }
    /// Throws unless `bytes` is exactly as long as the texture's data.
    void LoadRawTextureData(ByteSpan bytes);

    /// These throw outside the texture.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    std::vector<Color> GetPixels() const;
    void SetPixels(const std::vector<Color>& colors);

    /// Copies `area` of the active render texture, or else of the screen, to (x, y). RGBA32 only.
    void ReadPixels(Rect area, int x, int y);

    void Apply() { ApplyRows(0, GetHeight()); }
    void ApplyRows(int firstRow, int rowCount);

    /// Takes size and pixels from a PNG or JPEG file; throws FormatError for anything else. RGBA32 only.
    void LoadImage(ByteSpan file);
    ByteArray EncodeToPNG() const;

private:
    void Refresh(GraphicsDevice& device, GpuId texture, bool isNew) override;
    size_t OffsetOf(int x, int y) const;
    void RequireRgba32() const;

    ByteArray pixels;
    int firstDirtyRow = 0;
    int endDirtyRow = 0;
};

}  // namespace zorva::engine
