uniform sampler2D texture0;
uniform vec4 flatColor; // multiplies colour and alpha
uniform float cutDistance; // nearer than this, leaves are cut away

in vec2 texCoord;
in float eyeDistance;
in vec4 tint;
in vec3 glow;

out vec4 result;

void main()
{
    if (eyeDistance < cutDistance)
    {
        discard;
    }
    result = tint * flatColor;
#ifdef TEXTURED
    result *= texture(texture0, texCoord);
#endif
    result.rgb += glow;
}
