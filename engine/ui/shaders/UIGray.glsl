#pragma name UI/Gray

#include "UIGrayShade.glsl"
