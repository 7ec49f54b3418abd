// For sprites with a separate alpha texture.
#pragma name UI/HSV-ETC1

#include "UIHsvShade.glsl"
