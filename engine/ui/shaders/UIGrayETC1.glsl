// For sprites with a separate alpha texture.
#pragma name UI/GrayETC1

#include "UIGrayShade.glsl"
