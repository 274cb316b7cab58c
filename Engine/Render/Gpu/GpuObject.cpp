/*
 * Ties OpenGL names to the context that made them and defers their deletion. `Create` stamps a
 * name with the current context number; `Reset`, and through it the destructor, moves a live name
 * to a list under a mutex, which `DeleteAbandoned` later empties with the GL call for each kind.
 * `ForgetAll` drops that list and raises the context number, so that older names read as 0.
 */
#include "Engine/Render/Gpu/GpuObject.h"

#include <GLES3/gl3.h>

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace Pelma
{
namespace
{
/// Counts contexts, so that a name from an earlier one is never used in a later one.
std::atomic<uint32_t> currentContext = 1;

struct AbandonedNames
{
    std::mutex mutex;
    std::vector<std::pair<GpuObject::Kind, GLuint>> names;
};

AbandonedNames& GetAbandoned()
{
    static AbandonedNames abandoned;
    return abandoned;
}

struct NameFunctions
{
    void (*create)(GLsizei, GLuint*);
    void (*destroy)(GLsizei, const GLuint*);
};

/// In the order of `GpuObject::Kind`.
constexpr NameFunctions kNameFunctions[] = {
    {glGenTextures, glDeleteTextures},
    {glGenBuffers, glDeleteBuffers},
    {glGenFramebuffers, glDeleteFramebuffers},
    {glGenRenderbuffers, glDeleteRenderbuffers},
    {[](GLsizei, GLuint* name) { *name = glCreateProgram(); },
     [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }},
};
} // namespace

GpuObject::GpuObject(Kind kind)
    : kind(kind)
{
}

GpuObject::~GpuObject()
{
    Reset();
}

uint32_t GpuObject::GetName() const
{
    return context == currentContext ? name : 0;
}

uint32_t GpuObject::Create()
{
    Reset();
    kNameFunctions[static_cast<int>(kind)].create(1, &name);
    context = currentContext;
    return name;
}

void GpuObject::Reset()
{
    if (GetName() != 0)
    {
        AbandonedNames& abandoned = GetAbandoned();
        const std::lock_guard lock(abandoned.mutex);
        // The exchange leaves 0 behind, so a second `Reset` queues nothing.
        abandoned.names.emplace_back(kind, std::exchange(name, 0));
    }
}

void GpuObject::DeleteAbandoned()
{
    AbandonedNames& abandoned = GetAbandoned();
    const std::lock_guard lock(abandoned.mutex);
    for (const auto& [kind, name] : abandoned.names)
    {
        kNameFunctions[static_cast<int>(kind)].destroy(1, &name);
    }
    abandoned.names.clear();
}

void GpuObject::ForgetAll()
{
    AbandonedNames& abandoned = GetAbandoned();
    const std::lock_guard lock(abandoned.mutex);
    // These names died with their context; deleting them in the next one could hit new objects
    // that were given the same numbers.
    abandoned.names.clear();
    ++currentContext;
}
} // namespace Pelma
