/*
 * Builds sprites that show an area of a texture, and passes requests by path on to the shared
 * cache. Encoded pictures go through one helper that turns pixels into virtual units, then through
 * the same factory as ready textures.
 */
#include "Engine/Render/2D/Sprite.h"

#include "Engine/Render/2D/SpriteCache.h"
#include "Engine/Render/Gpu/Texture.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"

#include <algorithm>

namespace Pelma
{
namespace
{
RefPtr<Sprite> CreateFromImage(Image* image, bool contentScaleIncluded, bool inVirtualSpace)
{
    if (!image)
    {
        return nullptr;
    }
    const VirtualCoordinatesSystem* coordinates = VirtualCoordinatesSystem::Instance();
    float pixelsPerUnit = 1.0f;
    // Pixels are divided by this factor: at 2, a picture 200 pixels wide becomes 100 units wide,
    // while in virtual space it stays 200.
    if (!inVirtualSpace)
    {
        pixelsPerUnit = contentScaleIncluded ? coordinates->GetVirtualToPhysicalFactor()
                                             : coordinates->GetResourceFolders().front().pixelsPerUnit;
    }
    const PixelRect area{0, 0, image->GetWidth(), image->GetHeight()};
    return Sprite::CreateFromTexture(Texture::CreateFromImage(image).Get(), area,
                                     Vector2(area.dx / pixelsPerUnit, area.dy / pixelsPerUnit));
}
} // namespace

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

RefPtr<Sprite> Sprite::Create(const FilePath& path)
{
    return SpriteCache::Instance()->Get(path);
}

bool Sprite::Exists(const FilePath& path)
{
    return SpriteCache::Instance()->Exists(path);
}

RefPtr<Sprite> Sprite::CreateFromSourceData(const uint8_t* bytes, size_t count, bool contentScaleIncluded,
                                            bool inVirtualSpace)
{
    return CreateFromImage(Image::Decode({bytes, count}).Get(), contentScaleIncluded, inVirtualSpace);
}

RefPtr<Sprite> Sprite::CreateFromSourceFile(const FilePath& path, bool contentScaleIncluded, bool inVirtualSpace)
{
    return CreateFromImage(Image::Load(path).Get(), contentScaleIncluded, inVirtualSpace);
}

RefPtr<Sprite> Sprite::CreateFromTexture(Texture* texture, const PixelRect& area, const Vector2& size)
{
    if (!texture)
    {
        return nullptr;
    }
    auto sprite = RefPtr<Sprite>::Adopt(new Sprite());
    sprite->InitFromTexture(texture, area, size);
    return sprite;
}

void Sprite::InitFromTexture(Texture* newTexture, const PixelRect& area, const Vector2& newSize)
{
    // Nothing of the former content may remain, so the path and caps are emptied too.
    // `SpriteCache` therefore sets path, caps and further frames after this call.
    path = FilePath();
    texture = newTexture;
    frames = {area};
    size = newSize;
    stretchCaps = Vector2();
}

const PixelRect& Sprite::GetFrameArea(int frame) const
{
    // Of three frames, number 7 gives the last and -1 the first. There must be at least one frame,
    // which is why the cache refuses a descriptor without any.
    return frames[std::clamp(frame, 0, GetFrameCount() - 1)];
}
} // namespace Pelma
