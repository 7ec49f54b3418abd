#pragma once

#include <cstdint>

namespace zorva::engine {

// Materials store these enumerations as numbers, so their values are fixed.

enum class BlendFactor : uint8_t {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha,
};

/// Which faces are left out. A front face has its corners in clockwise order.
enum class CullMode : uint8_t { Off, Front, Back };

enum class CompareFunction : uint8_t {
    Disabled,
    Never,
    Less,
    Equal,
    LessEqual,
    Greater,
    NotEqual,
    GreaterEqual,
    Always,
};

/// What a pixel that passes the stencil and depth tests does to the stencil buffer.
enum class StencilOp : uint8_t { Keep, Zero, Replace, IncrementSaturate, DecrementSaturate, Invert };

/// The stencil test of a draw. `writeColor` is here because only masks draw without colour.
struct StencilState {
    uint8_t reference = 0;
    CompareFunction compare = CompareFunction::Disabled;
    StencilOp pass = StencilOp::Keep;
    uint8_t readMask = 0xFF;
    uint8_t writeMask = 0xFF;
    bool writeColor = true;

    bool operator==(const StencilState&) const = default;
};

/// The fixed-function state of a draw.
struct RenderState {
    BlendFactor sourceBlend = BlendFactor::One;
    BlendFactor destinationBlend = BlendFactor::Zero;
    CullMode cull = CullMode::Back;
    CompareFunction depthTest = CompareFunction::LessEqual;
    bool writeDepth = true;
    StencilState stencil;

    bool operator==(const RenderState&) const = default;
};

}  // namespace zorva::engine
