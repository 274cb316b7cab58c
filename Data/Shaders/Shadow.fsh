#ifdef RECTANGLE
uniform vec4 shadowColor;
#endif

out vec4 result;

void main()
{
#ifdef RECTANGLE
    result = shadowColor;
#else
    result = vec4(0.0); // the volumes only count in the stencil; no colour is written
#endif
}
