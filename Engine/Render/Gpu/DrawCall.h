#pragma once

#include "Engine/Render/Gpu/RenderState.h"

#include <array>
#include <span>

namespace Pelma
{
class GpuBuffer;
class Shader;
class Texture;

/// One field of an interleaved vertex.
struct VertexAttribute
{
    enum Usage
    {
        Position,
        Normal,
        Color,
        TexCoord0,
        TexCoord1,
        Joint,
        UsageCount
    };

    enum Type
    {
        Float,
        NormalisedByte ///< 0..255 read as 0..1
    };

    Usage usage;
    int components;
    int offset; ///< bytes from the start of the vertex
    Type type = Float;
};

/// All that one draw needs; nothing is left over from the one before. An attribute that the vertices lack reads as
/// white for the colour and as zero otherwise.
struct DrawCall
{
    enum class Primitive
    {
        Triangles,
        Lines
    };

    static constexpr int kTextureCount = 4;

    Shader* shader = nullptr;
    RenderStateData state;
    std::array<Texture*, kTextureCount> textures{};

    GpuBuffer* vertices = nullptr;
    std::span<const VertexAttribute> attributes;
    int vertexSize = 0;

    GpuBuffer* indices = nullptr; ///< 16 bits each; null takes the vertices in order
    Primitive primitive = Primitive::Triangles;
    int first = 0; ///< in indices, or in vertices when there are none
    int count = 0;
};
} // namespace Pelma
