// The outline of a shape: its volume pushed out along the normals by a width that stays the same on the screen.
uniform mat4 world;
uniform mat4 viewProjection;
uniform vec3 eye;
uniform float silhouetteScale; // the camera's zoom factor times the width in pixels of a 1024 wide view

#ifdef SKINNED
uniform mat4 joints[32];
in float inJoint;
#endif

in vec3 inPosition;
in vec3 inNormal;

out float facing; // 1 where the surface faces the eye, 0 at its rim

void main()
{
#ifdef SKINNED
    mat4 bend = world * joints[int(inJoint + 0.5)];
#else
    mat4 bend = world;
#endif
    vec4 position = bend * vec4(inPosition, 1.0);
    vec3 normal = normalize(mat3(bend) * inNormal);
    vec3 toEye = eye - position.xyz;
    float distance = length(toEye);
    facing = abs(dot(normal, toEye / max(distance, 0.001)));
    // A pixel of a 1024 wide view is 2 tan(fov / 2) / 1024 of the distance across.
    position.xyz += normal * (silhouetteScale * distance / 512.0);
    gl_Position = viewProjection * position;
}
