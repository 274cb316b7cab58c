#pragma once

#include "Engine/Render/Gpu/GpuObject.h"

#include <cstddef>
#include <span>
#include <vector>

namespace Pelma
{
/// Vertices or indices. It can be filled on any thread and with no GPU: the upload waits for the next draw.
class GpuBuffer
{
public:
    /// Copies the elements.
    template <typename Element>
    void SetData(const std::vector<Element>& elements)
    {
        SetBytes(std::as_bytes(std::span(elements)));
    }
    void SetBytes(std::span<const std::byte> newBytes);
    size_t GetSize() const { return bytes.size(); }

private:
    friend class Gpu;

    void Bind(uint32_t target);

    std::vector<std::byte> bytes;
    bool changed = false;
    GpuObject buffer{GpuObject::Kind::Buffer};
};
} // namespace Pelma
