#include "Engine/Render/Gpu/GpuBuffer.h"

#include <GLES3/gl3.h>

namespace Pelma
{
void GpuBuffer::SetBytes(std::span<const std::byte> newBytes)
{
    bytes.assign(newBytes.begin(), newBytes.end());
    changed = true;
}

void GpuBuffer::Bind(uint32_t target)
{
    const bool isNew = buffer.GetName() == 0;
    glBindBuffer(target, isNew ? buffer.Create() : buffer.GetName());
    if (isNew || changed)
    {
        // What is filled a second time will most likely be filled every frame.
        glBufferData(target, GLsizeiptr(bytes.size()), bytes.data(), isNew ? GL_STATIC_DRAW : GL_STREAM_DRAW);
        changed = false;
    }
}
} // namespace Pelma
