uniform vec4 silhouetteColor;
uniform float silhouetteExponent; // how fast the outline fades from its rim inwards

in float facing;

out vec4 result;

void main()
{
    result = vec4(silhouetteColor.rgb, silhouetteColor.a * pow(clamp(1.0 - facing, 0.0, 1.0), silhouetteExponent));
}
