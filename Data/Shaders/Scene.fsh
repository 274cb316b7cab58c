uniform sampler2D texture0;
#ifdef DETAIL
uniform sampler2D texture1; // fine grain, mid-grey on the whole
uniform float detailScale;  // its repeats in one of the first texture's
#endif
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
#ifdef DETAIL
    result.rgb *= texture(texture1, texCoord * detailScale).rgb * 2.0;
#endif
    result.rgb += glow;
}
