// For a character whose mesh comes already posed: skinned on the processor, or baked.
#pragma name Character/Posed

mat4 Pose() { return mat4(1.0); }

#include "CharacterSurface.glsl"
