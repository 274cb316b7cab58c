// A sprite without its colours, for what has not been earned yet.
uniform sampler2D texture0;
uniform float alphaMultiplier;

in vec2 texCoord;
in vec4 color;

out vec4 result;

void main()
{
    vec4 texel = texture(texture0, texCoord) * color;
    result = vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a * alphaMultiplier);
}
