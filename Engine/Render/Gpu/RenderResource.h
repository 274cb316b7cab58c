#pragma once

#include "Engine/Core/Base/BaseObject.h"

namespace Pelma
{
/// Something the client built for the GPU and can build again: it is told when the GPU's resources must be rebuilt,
/// as after a new context. Created and destroyed on the main thread.
class RenderResource : public BaseObject
{
public:
    /// Calls `Invalidate` on every living resource, in the order they were made.
    static void InvalidateAll();

    virtual void Invalidate() = 0;

protected:
    RenderResource();
    ~RenderResource() override;
};
} // namespace Pelma
