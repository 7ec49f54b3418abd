// What a posed character's material is switched to while it stands out.
#pragma name Mobile/Unlit (Supports Lightmap)

#define OPAQUE
#include "TexturedSurface.glsl"
