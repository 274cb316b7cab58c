/*
 * Derives one scale between virtual units and device pixels from the physical and requested sizes,
 * and from it the visible virtual area and the order of the art folders. The setters store their
 * input and then run ScreenSizeChanged, which recomputes all of this, so they may come in any
 * order. The two point conversions only read the derived scale and rectangle, and undo each other.
 */
#include "Engine/Render/VirtualCoordinatesSystem.h"

#include <algorithm>
#include <cmath>

namespace Pelma
{
namespace
{
constexpr const char* kDefaultResourceFolder = "Gfx";

/// Art may be enlarged by this much before the next finer folder is preferred.
constexpr float kToleratedEnlargement = 1.05f;
} // namespace

VirtualCoordinatesSystem::VirtualCoordinatesSystem()
{
    // Fills the folder list too, so that taking its front is valid before any setter has run.
    ScreenSizeChanged();
}

void VirtualCoordinatesSystem::SetPhysicalScreenSize(int width, int height)
{
    // Both sizes end up as divisors, so a zero, as from a minimised window, must not get through.
    physicalSize = {std::max(width, 1), std::max(height, 1)};
    ScreenSizeChanged();
}

void VirtualCoordinatesSystem::SetVirtualScreenSize(int width, int height)
{
    requestedSize = {std::max(width, 1), std::max(height, 1)};
    ScreenSizeChanged();
}

void VirtualCoordinatesSystem::SetProportionsIsFixed(bool fixed)
{
    proportionsFixed = fixed;
    ScreenSizeChanged();
}

void VirtualCoordinatesSystem::RegisterAvailableResourceSize(int width, int height, const std::string& folder)
{
    resourceSizes.push_back({{width, height}, folder});
    ScreenSizeChanged();
}

void VirtualCoordinatesSystem::UnregisterAllAvailableResourceSizes()
{
    resourceSizes.clear();
    ScreenSizeChanged();
}

void VirtualCoordinatesSystem::ScreenSizeChanged()
{
    // The smaller ratio lets the whole requested area fit. For 1024x768 on a 1920x1080 device it
    // is min(1.875, 1.406), so the device spans about 1365x768 units; with fixed proportions the
    // rectangle then starts at x = -170.7.
    virtualToPhysical = std::min(float(physicalSize.dx) / requestedSize.dx, float(physicalSize.dy) / requestedSize.dy);
    const float width = physicalSize.dx / virtualToPhysical;
    const float height = physicalSize.dy / virtualToPhysical;
    if (proportionsFixed)
    {
        virtualSize = requestedSize;
        fullScreenRect = Rect((virtualSize.dx - width) / 2, (virtualSize.dy - height) / 2, width, height);
    }
    else
    {
        virtualSize = {int(std::lround(width)), int(std::lround(height))};
        fullScreenRect = Rect(0, 0, width, height);
    }
    RankResourceFolders();
}

Vector2 VirtualCoordinatesSystem::ConvertPhysicalPointToVirtual(const Vector2& pixel) const
{
    return Vector2(pixel.x / virtualToPhysical + fullScreenRect.x, pixel.y / virtualToPhysical + fullScreenRect.y);
}

Vector2 VirtualCoordinatesSystem::ConvertVirtualPointToPhysical(const Vector2& point) const
{
    return Vector2((point.x - fullScreenRect.x) * virtualToPhysical, (point.y - fullScreenRect.y) * virtualToPhysical);
}

void VirtualCoordinatesSystem::RankResourceFolders()
{
    resourceFolders.clear();
    for (const auto& [size, folder] : resourceSizes)
    {
        // Only the widths are compared; the height of a resource size has no influence on the
        // ranking.
        resourceFolders.push_back({folder, float(size.dx) / requestedSize.dx});
    }
    if (resourceFolders.empty())
    {
        resourceFolders.push_back({kDefaultResourceFolder, 1.0f});
    }

    // Art that is fine enough comes first, and within each kind the nearest.
    const auto rank = [this](const ResourceFolder& folder) {
        // False sorts before true, so folders that are fine enough lead. At a scale of 1.4, a
        // folder of 2 pixels per unit beats one of 1, though the latter is nearer.
        return std::pair(folder.pixelsPerUnit * kToleratedEnlargement < virtualToPhysical,
                         std::abs(folder.pixelsPerUnit - virtualToPhysical));
    };
    std::sort(resourceFolders.begin(), resourceFolders.end(),
              [&](const ResourceFolder& a, const ResourceFolder& b) { return rank(a) < rank(b); });
}
} // namespace Pelma
