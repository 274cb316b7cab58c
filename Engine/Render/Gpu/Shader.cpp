/*
 * Builds GLSL ES programs and keeps their uniform values on the CPU side until a draw needs them.
 * `Create` only assembles the source text; `Bind` links when there is no program for the current
 * context, then sends the uniforms that have changed. Entries in `uniforms` are made by name,
 * either by a caller before linking or by `LocateUniforms` after it, and both meet in the same
 * entry. The values therefore outlast a context and are sent again to the next program.
 */
#include "Engine/Render/Gpu/Shader.h"

#include "Engine/Core/Base/ContentProblems.h"
#include "Engine/Render/Gpu/DrawCall.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Pelma
{
namespace
{
constexpr const char* kAttributeNames[VertexAttribute::UsageCount] = {"inPosition",  "inNormal",    "inColor",
                                                                      "inTexCoord0", "inTexCoord1", "inJoint"};
constexpr GLsizei kLogSize = 1024;

/// Returns what the compiler had against the source; empty on success.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[kLogSize] = "";
    if (!compiled)
    {
        glGetShaderInfoLog(shader, kLogSize, nullptr, log);
    }
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, so it lives on until the program is deleted.
    glDeleteShader(shader);
    return log;
}

void SendUniform(GLint location, GLenum type, const std::vector<float>& values)
{
    // This counts floats, whereas GL wants elements: 8 floats for a `vec4` array are 8 / 4 = 2
    // elements. A type without a case, such as a sampler or the 0 of a uniform that was not
    // located, sends nothing.
    const auto count = static_cast<GLsizei>(values.size());
    switch (type)
    {
    case GL_FLOAT:
        return glUniform1fv(location, count, values.data());
    case GL_FLOAT_VEC2:
        return glUniform2fv(location, count / 2, values.data());
    case GL_FLOAT_VEC3:
        return glUniform3fv(location, count / 3, values.data());
    case GL_FLOAT_VEC4:
        return glUniform4fv(location, count / 4, values.data());
    case GL_FLOAT_MAT3:
        return glUniformMatrix3fv(location, count / 9, GL_FALSE, values.data());
    case GL_FLOAT_MAT4:
        return glUniformMatrix4fv(location, count / 16, GL_FALSE, values.data());
    }
}
} // namespace

RefPtr<Shader> Shader::Create(std::string name, std::string_view vertexSource, std::string_view fragmentSource,
                              const std::vector<std::string>& defines)
{
    std::string prologue = "#version 300 es\nprecision highp float;\n";
    for (const std::string& define : defines)
    {
        prologue += "#define " + define + "\n";
    }
    // Restarts the numbering after the prologue, so that lines in a compile log match the source
    // as it was passed in, however many defines there are.
    prologue += "#line 1\n";

    auto shader = RefPtr<Shader>::Adopt(new Shader());
    shader->name = std::move(name);
    shader->vertexSource = prologue + std::string(vertexSource);
    shader->fragmentSource = prologue + std::string(fragmentSource);
    return shader;
}

int Shader::FindUniformIndexByName(std::string_view uniformName)
{
    const auto found = std::find_if(uniforms.begin(), uniforms.end(),
                                    [&](const Uniform& uniform) { return uniform.name == uniformName; });
    // Taken before `emplace_back`, which invalidates `found`. A new entry lands at this index, and
    // as entries are not removed, the index stays good across relinking.
    const auto index = static_cast<int>(found - uniforms.begin());
    if (found == uniforms.end())
    {
        uniforms.emplace_back().name = uniformName;
    }
    return index;
}

void Shader::SetUniformFloats(int index, std::span<const float> values)
{
    Uniform& uniform = uniforms.at(index);
    // Compares length as well as content; setting an equal value again costs no GL call.
    if (!std::equal(values.begin(), values.end(), uniform.values.begin(), uniform.values.end()))
    {
        uniform.values.assign(values.begin(), values.end());
        uniform.changed = true;
    }
}

bool Shader::Bind()
{
    if (program.GetName() == 0)
    {
        // A failed link still leaves a name in `program`, so later draws skip this and stop at
        // `broken`. The error is thus reported once for each context, and a new context gets a
        // fresh attempt.
        broken = !Link();
    }
    if (broken)
    {
        return false;
    }

    glUseProgram(program.GetName());
    for (Uniform& uniform : uniforms)
    {
        // GL keeps uniform values with the program, so unchanged ones need no sending. Entries
        // without values were declared by the program but not set by a caller; they keep what GL
        // holds, which for the samplers is the unit set in `Link`.
        if (std::exchange(uniform.changed, false) && !uniform.values.empty())
        {
            SendUniform(uniform.location, uniform.type, uniform.values);
        }
    }
    return true;
}

bool Shader::Link()
{
    const GLuint handle = program.Create();
    const std::string errors =
        AttachStage(handle, GL_VERTEX_SHADER, vertexSource) + AttachStage(handle, GL_FRAGMENT_SHADER, fragmentSource);
    // Bound locations take effect at the next link, so this must come before `glLinkProgram`. Each
    // usage's number is its location.
    for (GLuint usage = 0; usage < VertexAttribute::UsageCount; ++usage)
    {
        glBindAttribLocation(handle, usage, kAttributeNames[usage]);
    }
    glLinkProgram(handle);

    GLint linked = GL_FALSE;
    glGetProgramiv(handle, GL_LINK_STATUS, &linked);
    if (!linked)
    {
        char log[kLogSize] = "";
        glGetProgramInfoLog(handle, kLogSize, nullptr, log);
        ContentProblems::Report("shader", name + ": " + errors + log);
        return false;
    }

    // `glUniform1i` acts on the program in use. A sampler that the program lacks has location -1,
    // which GL ignores.
    glUseProgram(handle);
    for (int unit = 0; unit < DrawCall::kTextureCount; ++unit)
    {
        glUniform1i(glGetUniformLocation(handle, ("texture" + std::to_string(unit)).c_str()), unit);
    }
    LocateUniforms();
    return true;
}

void Shader::LocateUniforms()
{
    GLint count = 0;
    glGetProgramiv(program.GetName(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index)
    {
        char declaredName[128] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program.GetName(), index, sizeof(declaredName), nullptr, &size, &type, declaredName);

        std::string_view plainName = declaredName;
        // GL lists an array under its first element: "bones[0]" is entered as "bones", the name
        // that callers use.
        if (plainName.ends_with("[0]"))
        {
            plainName.remove_suffix(3);
        }
        Uniform& uniform = uniforms[FindUniformIndexByName(plainName)];
        uniform.location = glGetUniformLocation(program.GetName(), declaredName);
        uniform.type = type;
        // Makes the next `Bind` send values set before linking or under an earlier context.
        uniform.changed = true;
    }
}
} // namespace Pelma
