// Everything in a 3D scene. Light and fog are worked out for each vertex: the models are flat-faced anyway.
uniform mat4 world;
uniform mat4 viewProjection;
uniform vec3 eye;
uniform vec4 fog; // colour, and density per metre
uniform vec2 textureShift; // of the first texture, such as a track's as it turns

#ifdef LIT
uniform vec3 keyDirection;
uniform vec3 keyColor;
uniform vec3 skyColor;
uniform vec3 groundColor;
#endif

#ifdef SKINNED
// Each vertex follows one joint of its skeleton; as many as a skeleton has at most.
uniform mat4 joints[32];
in float inJoint;
#endif

in vec3 inPosition;
in vec3 inNormal;
in vec4 inColor;
in vec2 inTexCoord0;

out vec2 texCoord;
out vec4 tint; // multiplies the texture
out vec3 glow; // is added to it
out float eyeDistance;

void main()
{
#ifdef SKINNED
    mat4 bend = world * joints[int(inJoint + 0.5)];
#else
    mat4 bend = world;
#endif
    vec4 position = bend * vec4(inPosition, 1.0);
    vec3 toEye = eye - position.xyz;
    tint = inColor;
    glow = vec3(0.0);

#ifdef LIT
    vec3 normal = normalize(mat3(bend) * inNormal);
    tint.rgb *= mix(groundColor, skyColor, normal.z * 0.5 + 0.5) + keyColor * max(dot(normal, keyDirection), 0.0);
#endif

#ifdef SHEEN
    // Satin paint: a broad highlight, and the sky at grazing angles. The vertex colour holds the occlusion.
    vec3 view = normalize(toEye);
    float highlight = pow(max(dot(normal, normalize(view + keyDirection)), 0.0), 18.0);
    float grazing = pow(1.0 - clamp(dot(normal, view), 0.0, 1.0), 4.0);
    glow = (keyColor * highlight * 0.16 + skyColor * grazing * 0.12) * inColor.g * inColor.g;
#endif

    float clarity = exp(-fog.w * fog.w * dot(toEye, toEye));
    tint.rgb *= clarity;
#ifndef ADDITIVE
    glow = mix(fog.rgb, glow, clarity);
#endif

    texCoord = inTexCoord0 + textureShift;
    eyeDistance = length(toEye);
    gl_Position = viewProjection * position;
#ifdef SKY
    gl_Position.z = gl_Position.w; // at the far plane, behind all else
#endif
}
