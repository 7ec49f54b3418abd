// Stands in for a shader that is missing or does not compile, in a colour that nobody overlooks.
#pragma name Hidden/Error
#pragma cull Off

#ifdef VERTEX
void main() { gl_Position = ObjectToClip(a_Position); }
#else
void main() { o_Color = vec4(1.0, 0.0, 1.0, 1.0); }
#endif
