#pragma once

#include "Engine/Core/Base/Singleton.h"
#include "Engine/Core/Math/Rect.h"
#include "Engine/Render/PixelRect.h"

#include <string>
#include <vector>

namespace Pelma
{
/// Relates the virtual units that layouts are written in to the pixels of the device, and picks the art to match.
/// Every setter takes effect at once.
class VirtualCoordinatesSystem final : public Singleton<VirtualCoordinatesSystem>
{
public:
    /// One resolution in which the sprites exist.
    struct ResourceFolder
    {
        std::string name;
        float pixelsPerUnit = 1.0f;
    };

    VirtualCoordinatesSystem();

    void SetPhysicalScreenSize(int width, int height);
    void SetVirtualScreenSize(int width, int height);
    /// Fixed proportions centre the virtual screen between borders; free ones widen it to fill the device.
    void SetProportionsIsFixed(bool fixed);
    void RegisterAvailableResourceSize(int width, int height, const std::string& folder);
    void UnregisterAllAvailableResourceSizes();
    /// Works everything out anew from the sizes that were set.
    void ScreenSizeChanged();

    Size2i GetPhysicalScreenSize() const { return physicalSize; }
    Size2i GetRequestedVirtualScreenSize() const { return requestedSize; }
    /// After adapting to the proportions of the device.
    Size2i GetVirtualScreenSize() const { return virtualSize; }
    /// The whole device in virtual units; the origin is negative where there are borders.
    const Rect& GetFullScreenVirtualRect() const { return fullScreenRect; }

    float GetVirtualToPhysicalFactor() const { return virtualToPhysical; }
    float GetPhysicalToVirtualFactor() const { return 1.0f / virtualToPhysical; }
    Vector2 ConvertPhysicalPointToVirtual(const Vector2& pixel) const;
    Vector2 ConvertVirtualPointToPhysical(const Vector2& point) const;

    /// The folder that suits the device best, such as "Gfx2".
    const std::string& GetResourceFolder() const { return resourceFolders.front().name; }
    /// All folders, the best first. Never empty.
    const std::vector<ResourceFolder>& GetResourceFolders() const { return resourceFolders; }

private:
    struct ResourceSize
    {
        Size2i size;
        std::string folder;
    };

    void RankResourceFolders();

    Size2i physicalSize{1024, 768};
    Size2i requestedSize{1024, 768};
    bool proportionsFixed = false;
    std::vector<ResourceSize> resourceSizes;

    Size2i virtualSize;
    Rect fullScreenRect;
    float virtualToPhysical = 1.0f;
    std::vector<ResourceFolder> resourceFolders;
};
} // namespace Pelma
