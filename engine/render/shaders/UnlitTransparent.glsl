#pragma name Unlit/Transparent
#pragma queue 3000
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma zwrite Off

#include "TexturedSurface.glsl"
