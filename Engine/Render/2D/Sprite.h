#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/Core/Math/Rect.h"
#include "Engine/Render/PixelRect.h"

#include <vector>

namespace Pelma
{
class Texture;

/// One or more frames of the same size, cut from one texture. Sprites load on any thread and with no GPU.
class Sprite final : public BaseObject
{
public:
    /// The shared sprite at a path such as "~res:/Gfx/UI/LobbyCommon/noImage", in the resolution that suits the device.
    /// An extension ".txt", ".psd" or ".png" makes no difference. Null when it is missing, which is a content problem
    /// unless the path is empty.
    static RefPtr<Sprite> Create(const FilePath& path);
    /// Whether `Create` would find it; reports nothing.
    static bool Exists(const FilePath& path);

    /// From an untrusted PNG or JPEG picture; null when it is none. A pixel becomes one virtual unit when
    /// `inVirtualSpace`; else one pixel of the device when `contentScaleIncluded`; else one pixel of the chosen art.
    static RefPtr<Sprite> CreateFromSourceData(const uint8_t* bytes, size_t count, bool contentScaleIncluded = true,
                                               bool inVirtualSpace = false);
    /// The same from a file, such as a downloaded one; quietly null on failure.
    static RefPtr<Sprite> CreateFromSourceFile(const FilePath& path, bool contentScaleIncluded = true,
                                               bool inVirtualSpace = false);
    /// Shows `area` of the texture, which it retains, at `size` in virtual units. Null for null.
    static RefPtr<Sprite> CreateFromTexture(Texture* texture, const PixelRect& area, const Vector2& size);
    /// Makes this very sprite show another texture.
    void InitFromTexture(Texture* newTexture, const PixelRect& area, const Vector2& newSize);

    float GetWidth() const { return size.x; }
    float GetHeight() const { return size.y; }
    const Vector2& GetSize() const { return size; }
    int GetFrameCount() const { return static_cast<int>(frames.size()); }
    /// The caps that the artist gave it: left and right in x, top and bottom in y; in virtual units.
    const Vector2& GetStretchCaps() const { return stretchCaps; }
    /// As it was asked for, without extension; empty unless it came from `Create`.
    const FilePath& GetPath() const { return path; }

    Texture* GetTexture() const { return texture.Get(); }
    /// Where a frame lies in the texture. A number out of range gives the nearest frame.
    const PixelRect& GetFrameArea(int frame) const;

private:
    friend class SpriteCache;

    Sprite();
    ~Sprite() override;

    FilePath path;
    RefPtr<Texture> texture;
    std::vector<PixelRect> frames;
    Vector2 size;
    Vector2 stretchCaps;
};
} // namespace Pelma
