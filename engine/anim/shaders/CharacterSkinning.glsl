// Skins from a texture of bone matrices. Its pixels are counted row by row from the bottom left, and a bone's three
// are the first three rows of its matrix. A vertex has four bone numbers in a_Uv2, and their weights in a_Uv3.
#pragma name Character/GPUSkinning
#pragma nobatch
#pragma keywords ROOTON_BLENDOFF ROOTON_BLENDON_CROSSFADEROOTON ROOTON_BLENDON_CROSSFADEROOTOFF
#pragma keywords ROOTOFF_BLENDOFF ROOTOFF_BLENDON_CROSSFADEROOTON ROOTOFF_BLENDON_CROSSFADEROOTOFF

#ifdef VERTEX
uniform highp sampler2D _GPUSkinning_TextureMatrix;
uniform vec4 _GPUSkinning_TextureSize_NumPixelsPerFrame;
uniform vec4 _GPUSkinning_FrameIndex_PixelSegmentation;
uniform mat4 _GPUSkinning_RootMotion;

vec4 MatrixRow(int pixel) {
    ivec2 size = ivec2(_GPUSkinning_TextureSize_NumPixelsPerFrame.xy);
    pixel = clamp(pixel, 0, size.x * size.y - 1);
    return texelFetch(_GPUSkinning_TextureMatrix, ivec2(pixel % size.x, pixel / size.x), 0);
}

mat4 Pose() {
    ivec2 frame = ivec2(_GPUSkinning_FrameIndex_PixelSegmentation.xy);
    int pixelsPerFrame = int(_GPUSkinning_TextureSize_NumPixelsPerFrame.z);
    if (pixelsPerFrame == 0 || a_Uv3 == vec4(0.0)) return mat4(1.0);

    mat3x4 rows = mat3x4(0.0);
    for (int influence = 0; influence < 4; ++influence) {
        if (a_Uv3[influence] == 0.0) continue;
        int first = frame.y + frame.x * pixelsPerFrame + clamp(int(a_Uv2[influence]) * 3, 0, pixelsPerFrame - 3);
        rows += mat3x4(MatrixRow(first), MatrixRow(first + 1), MatrixRow(first + 2)) * a_Uv3[influence];
    }
    mat4 pose = transpose(mat4(rows[0], rows[1], rows[2], vec4(0.0, 0.0, 0.0, 1.0)));
#if defined(ROOTON_BLENDOFF) || defined(ROOTON_BLENDON_CROSSFADEROOTON) || defined(ROOTON_BLENDON_CROSSFADEROOTOFF)
    // The object itself makes the root's movement, so the pose must not make it again.
    pose = _GPUSkinning_RootMotion * pose;
#endif
    return pose;
}
#endif

#include "CharacterSurface.glsl"
