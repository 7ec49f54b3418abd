// For screenshot backgrounds: pass 0 blurs across, pass 1 up and down.
#pragma name Effects/Blur
#include "Gaussian.glsl"
#pragma float _BlurSize 1
#pragma pass
#pragma pass

#ifdef FRAGMENT
uniform float _BlurSize;

void main() { o_Color = Gaussian(PASS == 0 ? vec2(_BlurSize, 0.0) : vec2(0.0, _BlurSize)); }
#endif
