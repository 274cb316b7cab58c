uniform sampler2D texture0;

in vec2 texCoord;
in vec4 tint;
in vec3 glow;

out vec4 result;

void main()
{
    result = tint;
#ifdef TEXTURED
    result *= texture(texture0, texCoord);
#endif
    result.rgb += glow;
}
