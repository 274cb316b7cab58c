uniform vec4 projection; // scale in xy, offset in zw

in vec2 inPosition;
in vec2 inTexCoord0;
in vec4 inColor;

out vec2 texCoord;
out vec4 color;

void main()
{
    texCoord = inTexCoord0;
    color = inColor;
    gl_Position = vec4(inPosition * projection.xy + projection.zw, 0.0, 1.0);
}
