#pragma name UI/HSV

#include "UIHsvShade.glsl"
