/*
 * Carries out the engine's drawing on OpenGL ES 3.0, turning the engine's enumerations and structs
 * into GL calls and handing out GL's object names as ids. GL keeps its bindings in one global
 * context, so the device remembers the target, viewport, program and fixed-function state it last
 * set and skips calls that would change nothing. Code that alters one of these directly must leave
 * GL and the remembered value in agreement. A draw uses whatever target, state, program, uniforms
 * and textures are set at that moment, so those calls come first.
 */
#include "engine/render/gfx/GlDevice.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>
#include <unordered_map>

#include "base/Errors.h"
#include "engine/render/gfx/GraphicsDevice.h"

namespace zorva::engine {
namespace {

// These three are indexed by the enumerations of RenderState.h.
constexpr std::array<GLenum, 11> BlendFactors = {GL_ZERO,
                                                 GL_ONE,
                                                 GL_DST_COLOR,
                                                 GL_SRC_COLOR,
                                                 GL_ONE_MINUS_DST_COLOR,
                                                 GL_SRC_ALPHA,
                                                 GL_ONE_MINUS_SRC_COLOR,
                                                 GL_DST_ALPHA,
                                                 GL_ONE_MINUS_DST_ALPHA,
                                                 GL_SRC_ALPHA_SATURATE,
                                                 GL_ONE_MINUS_SRC_ALPHA};
// Entry 0 stands for `Disabled`. The comparison is handed to GL even while its test is off, so it
// needs a valid value there too.
constexpr std::array<GLenum, 9> Comparisons = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                               GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
// GL_INCR and GL_DECR stop at the ends of the range instead of wrapping around, as the Saturate
// operations require.
constexpr std::array<GLenum, 6> StencilOps = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT};

// Looks up with `at`, so a number outside the enumeration throws instead of reading past the
// table. New enumerators need an entry at the same position.
template <size_t N, class Enum>
GLenum ToGl(const std::array<GLenum, N>& table, Enum value) {
    return table.at(static_cast<size_t>(value));
}

// `storage` is the sized format that the GPU keeps; `channels` and `type` describe the pixels in
// memory that are uploaded to it. GL accepts only certain combinations, so the three change
// together.
struct GlFormat {
    GLenum storage;
    GLenum channels;
    GLenum type;
};

// Alpha8 is kept in the red channel, and `CreateTexture` sets the swizzle that makes shaders see
// it as alpha. Any value without a case of its own gets the RGBA32 formats.
GlFormat ToGl(TextureFormat format) {
    switch (format) {
        case TextureFormat::Alpha8: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
        case TextureFormat::RGBAHalf: return {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT};
        case TextureFormat::RGBA32: break;
    }
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

// Types that the engine has no setter for, such as integers, give nullopt, and `Uniforms` then
// leaves them out of its list.
std::optional<UniformType> UniformTypeOf(GLenum type) {
    switch (type) {
        case GL_FLOAT: return UniformType::Float;
        case GL_FLOAT_VEC2: return UniformType::Vector2;
        case GL_FLOAT_VEC3: return UniformType::Vector3;
        case GL_FLOAT_VEC4: return UniformType::Vector4;
        case GL_FLOAT_MAT4: return UniformType::Matrix;
        case GL_SAMPLER_2D: return UniformType::Texture;
        default: return std::nullopt;
    }
}

// One field of `Vertex` as GL reads it: `size` counts components, not bytes, and `offset` is in
// bytes from the start of the vertex.
struct Attribute {
    GLint size;
    GLenum type;
    size_t offset;
};

/// In the order of the locations that shaders/Prelude.glsl declares.
constexpr Attribute Attributes[] = {
    {3, GL_FLOAT, offsetof(Vertex, position)}, {3, GL_FLOAT, offsetof(Vertex, normal)},
    {4, GL_FLOAT, offsetof(Vertex, tangent)},  {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {4, GL_FLOAT, offsetof(Vertex, uv0)},      {4, GL_FLOAT, offsetof(Vertex, uv1)},
    {4, GL_FLOAT, offsetof(Vertex, uv2)},      {4, GL_FLOAT, offsetof(Vertex, uv3)},
};

/// Textures are filled on the last unit that every device has, so that an upload never disturbs a draw's bindings.
constexpr GLenum UploadUnit = GL_TEXTURE0 + 15;

void Enable(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

// While a buffer is bound, GL takes a byte offset into it through a parameter that is declared as
// a pointer.
const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Works for shaders and programs alike, as both GL functions have the same signature. Longer logs
// are cut to fit the array, and `length` leaves out the terminating zero.
std::string InfoLog(GLuint object, decltype(&glGetShaderInfoLog) read) {
    std::array<char, 2048> text{};
    GLsizei length = 0;
    read(object, text.size(), &length, text.data());
    return {text.data(), static_cast<size_t>(length)};
}

/// Compiles a stage into the program, and returns the compiler's complaints if it failed.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::string complaints = compiled ? "" : InfoLog(shader, glGetShaderInfoLog);
    // Attached even after a failed compilation: linking then fails as well, so `CreateProgram` has
    // a single result to test, and deleting the program frees the shader either way.
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It goes with the program.
    return complaints;
}

// One and Zero would write the source unchanged, so blending is off for that pair. With SrcAlpha
// and OneMinusSrcAlpha, alpha 0.5 drawn over alpha 1 gives 0.5 * 1 + 1 * 0.5 = 1; the colour's
// source factor would give 0.5 * 0.5 + 1 * 0.5 = 0.75.
void ApplyBlend(const RenderState& state) {
    const GLenum source = ToGl(BlendFactors, state.sourceBlend);
    const GLenum destination = ToGl(BlendFactors, state.destinationBlend);
    Enable(GL_BLEND, source != GL_ONE || destination != GL_ZERO);
    // Coverage accumulates unsquared, so that what is drawn over an opaque picture leaves it opaque.
    glBlendFuncSeparate(source, destination, source == GL_SRC_ALPHA ? GL_ONE : source, destination);
}

void ApplyStencil(const StencilState& stencil) {
    Enable(GL_STENCIL_TEST, stencil.compare != CompareFunction::Disabled);
    glStencilFunc(ToGl(Comparisons, stencil.compare), stencil.reference, stencil.readMask);
    // A pixel that fails the stencil test or the depth test leaves the stencil buffer as it was;
    // only one that passes both applies `pass`.
    glStencilOp(GL_KEEP, GL_KEEP, ToGl(StencilOps, stencil.pass));
    glStencilMask(stencil.writeMask);
    glColorMask(stencil.writeColor, stencil.writeColor, stencil.writeColor, stencil.writeColor);
}

class GlDevice final : public GraphicsDevice {
public:
    GlDevice() {
        // GL's default is counter-clockwise; culling relies on this matching the winding that
        // `CullMode` describes.
        glFrontFace(GL_CW);
        // Stays on for good, because glClear ignores the viewport and obeys only the scissor
        // rectangle, which `SetTarget` keeps equal to it.
        glEnable(GL_SCISSOR_TEST);
        glDisable(GL_DITHER);
        // GL otherwise expects each row to start at a multiple of 4 bytes. An Alpha8 texture 3
        // pixels wide has rows of 3 bytes, and every row after the first would be read from the
        // wrong place.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
    }

    std::string Description() const override {
        const auto text = [](GLenum name) { return std::string(reinterpret_cast<const char*>(glGetString(name))); };
        return text(GL_VERSION) + " (" + text(GL_RENDERER) + ")";
    }

    GpuId CreateGeometry() override {
        GLuint array = 0;
        glGenVertexArrays(1, &array);
        // The names refer into the map entry, so glGenBuffers stores the new buffers there for
        // `UploadGeometry` and `Delete` to find.
        auto& [vertexBuffer, indexBuffer] = buffers[array];
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        glBindVertexArray(array);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        // The vertex array records this binding and the attribute pointers below, so binding the
        // array alone is enough for `Draw`.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        GLuint location = 0;
        for (const auto& [size, type, offset] : Attributes) {
            glEnableVertexAttribArray(location);
            // Only the colour is not float, and it is normalised: a byte of 255 reaches the shader
            // as 1.0.
            glVertexAttribPointer(location++, size, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
        }
        return array;
    }

    void UploadGeometry(GpuId geometry, std::span<const Vertex> vertices, std::span<const uint32_t> indices) override {
        // Comes first because the index buffer binding belongs to the vertex array: the second
        // glBufferData fills the buffer of whichever array is bound. The vertex buffer binding
        // does not, so it is made explicitly.
        glBindVertexArray(geometry);
        glBindBuffer(GL_ARRAY_BUFFER, buffers.at(geometry).vertices);
        // Replaces the whole buffer, so the count may differ from one upload to the next. Sizes
        // are in bytes: 3 indices take 12.
        glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(vertices)), vertices.data(), GL_DYNAMIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_DYNAMIC_DRAW);
    }

    GpuId CreateTexture(int width, int height, TextureFormat format) override {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        BindForUpload(texture);
        // Allocates a single level whose size and format are fixed from here on, so another size
        // takes a new texture. `SetSampling` accordingly uses no mipmap filters.
        glTexStorage2D(GL_TEXTURE_2D, 1, ToGl(format).storage, width, height);
        // Red, green and blue read as one and alpha reads the stored channel: a byte of 255 is
        // sampled as (1, 1, 1, 1), and 0 as (1, 1, 1, 0).
        if (format == TextureFormat::Alpha8) {
            for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
                glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
            }
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        }
        return texture;
    }

    void UploadTexture(GpuId texture, PixelRect area, TextureFormat format, const void* pixels) override {
        const GlFormat gl = ToGl(format);
        BindForUpload(texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, gl.channels, gl.type, pixels);
    }

    void SetSampling(GpuId texture, FilterMode filter, TextureWrapMode wrap) override {
        BindForUpload(texture);
        for (GLenum name : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
            glTexParameteri(GL_TEXTURE_2D, name, filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
        }
        for (GLenum name : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            glTexParameteri(GL_TEXTURE_2D, name, wrap == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
    }

    GpuId CreateTarget(GpuId texture, int width, int height, bool withDepthAndStencil) override {
        GLuint target = 0;
        glGenFramebuffers(1, &target);
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        // Makes an entry even without a depth buffer. It then holds 0, which glDeleteRenderbuffers
        // ignores, so `Delete` needs no special case.
        GLuint& depth = depthBuffers[target];
        if (withDepthAndStencil) {
            glGenRenderbuffers(1, &depth);
            glBindRenderbuffer(GL_RENDERBUFFER, depth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
        }
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        // The binding was changed behind `SetTarget`'s back, so it is put back before either way
        // out; otherwise `currentTarget` would be wrong and a later `SetTarget` might skip a bind
        // it needs.
        glBindFramebuffer(GL_FRAMEBUFFER, currentTarget);
        if (complete) return target;
        Delete(GpuKind::Target, target);
        throw ArgumentError("The graphics device can't draw into a texture of this size and format");
    }

    GpuId CreateProgram(const std::string& vertexSource, const std::string& fragmentSource) override {
        const GLuint program = glCreateProgram();
        std::string complaints = AttachStage(program, GL_VERTEX_SHADER, vertexSource);
        complaints += AttachStage(program, GL_FRAGMENT_SHADER, fragmentSource);
        glLinkProgram(program);
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (linked) return program;
        // Both stages compiled but do not fit together, so only the program's own log can tell
        // why.
        if (complaints.empty()) complaints = InfoLog(program, glGetProgramInfoLog);
        glDeleteProgram(program);
        throw FormatError(complaints);
    }

    std::vector<Uniform> Uniforms(GpuId program) override {
        // glUniform1i below writes to the program in use, not to one passed to it.
        UseProgram(program);
        GLint count = 0;
        glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
        std::vector<Uniform> uniforms;
        int nextUnit = 0;
        for (GLint index = 0; index < count; ++index) {
            std::array<char, 256> name{};
            GLint size = 0;
            GLenum glType = 0;
            glGetActiveUniform(program, index, name.size(), nullptr, &size, &glType, name.data());
            const std::optional<UniformType> type = UniformTypeOf(glType);
            if (!type) continue;
            int location = glGetUniformLocation(program, name.data());
            if (type == UniformType::Texture) {
                // Each sampler gets the next unit, counting from 0, once and for all. `location`
                // then carries that unit for `BindTexture`: samplers found first and second report
                // 0 and 1.
                glUniform1i(location, nextUnit);
                location = nextUnit++;
            }
            uniforms.push_back({name.data(), *type, location});
        }
        return uniforms;
    }

    void SetTarget(GpuId target, PixelRect viewport) override {
        // Both must match, as one target can be drawn with different viewports.
        if (target == currentTarget && viewport == currentViewport) return;
        currentTarget = target;
        currentViewport = viewport;
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
        glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    }

    void Clear(std::optional<Color> color) override {
        SetState({});  // Opens the write masks, which clearing obeys.
        if (color) glClearColor(color->r, color->g, color->b, color->a);
        glClear((color ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }

    void SetState(const RenderState& state) override {
        if (currentState == state) return;
        currentState = state;
        ApplyBlend(state);
        ApplyStencil(state.stencil);
        Enable(GL_CULL_FACE, state.cull != CullMode::Off);
        glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
        // GL writes no depth while the depth test is off, whatever `writeDepth` says. A draw that
        // should write depth regardless needs `Always`, not `Disabled`.
        Enable(GL_DEPTH_TEST, state.depthTest != CompareFunction::Disabled);
        glDepthFunc(ToGl(Comparisons, state.depthTest));
        glDepthMask(state.writeDepth);
    }

    void UseProgram(GpuId program) override {
        if (currentProgram == program) return;
        currentProgram = program;
        glUseProgram(program);
    }

    // Sets the value in the program in use, so `UseProgram` comes first. Textures need nothing
    // here, since `Uniforms` has already tied each sampler to its unit.
    void SetUniform(const Uniform& uniform, const float* values) override {
        switch (uniform.type) {
            case UniformType::Float: return glUniform1fv(uniform.location, 1, values);
            case UniformType::Vector2: return glUniform2fv(uniform.location, 1, values);
            case UniformType::Vector3: return glUniform3fv(uniform.location, 1, values);
            case UniformType::Vector4: return glUniform4fv(uniform.location, 1, values);
            case UniformType::Matrix: return glUniformMatrix4fv(uniform.location, 1, GL_FALSE, values);
            case UniformType::Texture: return;
        }
    }

    void BindTexture(int unit, GpuId texture) override {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, texture);
    }

    // The indices come from the vertex array's own buffer, and GL wants their start in bytes:
    // `firstIndex` 6 becomes offset 24.
    void Draw(GpuId geometry, Topology topology, size_t firstIndex, size_t indexCount) override {
        glBindVertexArray(geometry);
        glDrawElements(topology == Topology::Lines ? GL_LINES : GL_TRIANGLES, static_cast<GLsizei>(indexCount),
                       GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(uint32_t)));
    }

    // `pixels` must have room for width * height * 4 bytes: an area of 10 by 2 takes 80.
    void ReadPixels(PixelRect area, std::span<uint8_t> pixels) override {
        glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }

private:
    struct Buffers {
        GLuint vertices = 0;
        GLuint indices = 0;
    };

    static void BindForUpload(GLuint texture) {
        glActiveTexture(UploadUnit);
        glBindTexture(GL_TEXTURE_2D, texture);
    }

    // GL may give a deleted name to a new object, so the remembered ids and map entries go too; a
    // stale one would make the new object look already bound.
    void Delete(GpuKind kind, GpuId id) override {
        switch (kind) {
            case GpuKind::Geometry:
                glDeleteBuffers(1, &buffers.at(id).vertices);
                glDeleteBuffers(1, &buffers.at(id).indices);
                buffers.erase(id);
                return glDeleteVertexArrays(1, &id);
            case GpuKind::Target:
                // Deleting the bound framebuffer makes GL fall back to the window's, and this
                // follows it. The viewport is unaffected.
                if (currentTarget == id) currentTarget = WindowTarget;
                glDeleteRenderbuffers(1, &depthBuffers.at(id));
                depthBuffers.erase(id);
                return glDeleteFramebuffers(1, &id);
            case GpuKind::Program:
                if (currentProgram == id) UseProgram(0);
                return glDeleteProgram(id);
            case GpuKind::Texture: return glDeleteTextures(1, &id);
        }
    }

    std::unordered_map<GpuId, Buffers> buffers;
    std::unordered_map<GpuId, GLuint> depthBuffers;
    // Empty until the first `SetState`, which therefore sets everything, even when asked for the
    // defaults.
    std::optional<RenderState> currentState;
    GpuId currentProgram = 0;
    GpuId currentTarget = WindowTarget;
    PixelRect currentViewport;
};

}  // namespace

std::unique_ptr<GraphicsDevice> CreateGlDevice() {
    return std::make_unique<GlDevice>();
}

}  // namespace zorva::engine
