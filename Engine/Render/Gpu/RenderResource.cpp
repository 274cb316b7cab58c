#include "Engine/Render/Gpu/RenderResource.h"

#include <algorithm>
#include <vector>

namespace Pelma
{
namespace
{
std::vector<RenderResource*>& GetLiving()
{
    static std::vector<RenderResource*> living;
    return living;
}
} // namespace

RenderResource::RenderResource()
{
    GetLiving().push_back(this);
}

RenderResource::~RenderResource()
{
    std::vector<RenderResource*>& living = GetLiving();
    living.erase(std::remove(living.begin(), living.end(), this), living.end());
}

void RenderResource::InvalidateAll()
{
    // Held while they are told, so that one that rebuilds may let go of another; those made meanwhile are new.
    std::vector<RefPtr<RenderResource>> told;
    for (RenderResource* resource : GetLiving())
    {
        told.emplace_back(resource);
    }
    for (const RefPtr<RenderResource>& resource : told)
    {
        resource->Invalidate();
    }
}
} // namespace Pelma
