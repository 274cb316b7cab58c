#pragma once

#include <cstdint>

namespace Pelma
{
/// Owns one OpenGL name. It may die on any thread: the name is handed to the main thread for deletion.
class GpuObject
{
public:
    enum class Kind
    {
        Texture,
        Buffer,
        Framebuffer,
        Renderbuffer,
        Program
    };

    explicit GpuObject(Kind kind);
    ~GpuObject();
    GpuObject(const GpuObject&) = delete;
    GpuObject& operator=(const GpuObject&) = delete;

    /// 0 until it is created, and again once its context is gone.
    uint32_t GetName() const;
    /// Makes a new name, in place of the old. Main thread only.
    uint32_t Create();
    void Reset();

    /// Deletes the names that were given up since the last call. Main thread only.
    static void DeleteAbandoned();
    /// The context is gone, and all names with it.
    static void ForgetAll();

private:
    Kind kind;
    uint32_t name = 0;
    uint32_t context = 0;
};
} // namespace Pelma
