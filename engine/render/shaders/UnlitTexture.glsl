#pragma name Unlit/Texture

#define OPAQUE
#include "TexturedSurface.glsl"
