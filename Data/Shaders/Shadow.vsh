// A shadow volume, whose faces are already in world space; or the rectangle laid over what the volumes marked.
#ifdef RECTANGLE
in vec3 inPosition; // the corners of the view, as they stand

void main()
{
    gl_Position = vec4(inPosition.xy, 0.0, 1.0);
}
#else
uniform mat4 viewProjection;
uniform vec3 lightDirection; // towards the light, of unit length
uniform float reach;         // how far the volume runs from its shape, in metres

in vec3 inPosition;
in vec3 inNormal; // of the face that the vertex belongs to; zero for the far side of an edge that is open

// The faces that the light falls on are pulled a little way from it, so that no lit surface lies inside its own
// volume; the others run out away from the light. The quads along the edges between the two stretch to close it.
const float kBias = 0.05;

void main()
{
    float lit = step(1.0e-6, dot(inNormal, lightDirection));
    vec3 position = inPosition - lightDirection * mix(reach, kBias, lit);
    gl_Position = viewProjection * vec4(position, 1.0);
}
#endif
