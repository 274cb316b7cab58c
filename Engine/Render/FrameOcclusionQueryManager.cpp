#include "Engine/Render/FrameOcclusionQueryManager.h"

#include <limits>

namespace Pelma
{
void FrameOcclusionQueryManager::BeginFrame()
{
    latest.swap(drawing);
    drawing.clear();
}

void FrameOcclusionQueryManager::AddFragments(std::string_view layer, uint32 fragments)
{
    auto found = drawing.find(layer);
    if (found == drawing.end())
    {
        found = drawing.emplace(std::string(layer), 0).first;
    }
    // A count that overflows stays at the largest figure instead of wrapping to a small one.
    const uint32 room = std::numeric_limits<uint32>::max() - found->second;
    found->second += fragments < room ? fragments : room;
}

uint32 FrameOcclusionQueryManager::GetFrameStats(std::string_view layer) const
{
    const auto found = latest.find(layer);
    return found != latest.end() ? found->second : 0;
}
} // namespace Pelma
