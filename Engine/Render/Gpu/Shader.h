#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Render/Gpu/GpuObject.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Pelma
{
/// A GLSL ES 3.00 program, compiled at its first draw; a compile error is a content problem and draws nothing.
///
/// Sources leave out the version and the default precision. Vertex inputs are named after `VertexAttribute::Usage`
/// (`inPosition`, `inNormal`, `inColor`, `inTexCoord0`, `inTexCoord1`, `inJoint`), samplers `texture0` to `texture3`.
/// A `Matrix4` arrives transposed, so a point is transformed as `matrix * point`.
class Shader final : public BaseObject
{
public:
    /// Each define is "NAME" or "NAME value".
    static RefPtr<Shader> Create(std::string name, std::string_view vertexSource, std::string_view fragmentSource,
                                 const std::vector<std::string>& defines = {});

    /// The index for `SetUniform`. A name that the program does not use is harmless.
    int FindUniformIndexByName(std::string_view uniformName);

    /// The value holds for the draws that follow. Its floats are read as the type that the program declares.
    void SetUniformFloats(int index, std::span<const float> values);

    /// For `float`, vectors, `Color`, `Matrix4` and arrays of them.
    template <typename Value>
    void SetUniform(int index, const Value& value)
    {
        static_assert(alignof(Value) >= alignof(float) && !std::is_integral_v<Value> && !std::is_same_v<Value, double>);
        SetUniformFloats(index, {reinterpret_cast<const float*>(&value), sizeof(Value) / sizeof(float)});
    }
    template <typename Value>
    void SetUniform(std::string_view uniformName, const Value& value)
    {
        SetUniform(FindUniformIndexByName(uniformName), value);
    }

private:
    friend class Gpu;

    struct Uniform
    {
        std::string name;
        std::vector<float> values;
        bool changed = false;
        int location = -1;
        uint32_t type = 0;
    };

    Shader() = default;

    bool Bind();
    bool Link();
    void LocateUniforms();

    std::string name;
    std::string vertexSource;
    std::string fragmentSource;
    std::vector<Uniform> uniforms;
    bool broken = false;
    GpuObject program{GpuObject::Kind::Program};
};
} // namespace Pelma
