/*
 * Turns a path into a shared sprite: the name loses its extension, is looked up together with the
 * resource folder, and on a miss is searched for on disk as a descriptor or a plain picture.
 * Sheets have a map of their own, so that sprites cut from the same sheet share its texture. The
 * mutex guards only the two maps and is free while files are read; two threads may thus load the
 * same thing, and the first to insert it wins.
 */
#include "Engine/Render/2D/SpriteCache.h"

#include "Engine/Core/Base/ContentProblems.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Render/Gpu/Texture.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"

#include <optional>

namespace Pelma
{
namespace
{
constexpr std::string_view kGenericFolder = "/Gfx/";
constexpr std::string_view kIgnoredExtensions[] = {".txt", ".psd", ".png"};

struct SpriteFile
{
    FilePath path;
    bool isDescriptor;
    float pixelsPerUnit;
};

std::string GetSpriteName(const FilePath& path)
{
    std::string name = path.GetStringValue();
    // One pass in the order of the list: "a.png.txt" becomes "a", but "a.txt.png" only "a.txt".
    for (const std::string_view extension : kIgnoredExtensions)
    {
        if (name.ends_with(extension))
        {
            name.resize(name.size() - extension.size());
        }
    }
    return name;
}

std::optional<SpriteFile> FindSpriteFile(const std::string& name)
{
    const size_t folderAt = name.find(kGenericFolder);
    // The order of the folders decides, and within a folder a descriptor goes before a picture. A
    // name without the generic folder is the same in each of them and counts one pixel per unit.
    for (const auto& folder : VirtualCoordinatesSystem::Instance()->GetResourceFolders())
    {
        std::string stem = name;
        float pixelsPerUnit = 1.0f;
        if (folderAt != name.npos)
        {
            stem.replace(folderAt, kGenericFolder.size(), "/" + folder.name + "/");
            pixelsPerUnit = folder.pixelsPerUnit;
        }
        for (const bool isDescriptor : {true, false})
        {
            if (const FilePath path(stem + (isDescriptor ? ".txt" : ".png")); path.Exists())
            {
                return SpriteFile{path, isDescriptor, pixelsPerUnit};
            }
        }
    }
    return std::nullopt;
}

template <typename Object>
void EraseUnshared(std::map<std::string, RefPtr<Object>>& objects)
{
    // A count of 1 is the map's own reference. Null entries go as well, so a missing sprite is
    // searched for anew afterwards.
    std::erase_if(objects, [](const auto& entry) { return !entry.second || entry.second->GetRetainCount() == 1; });
}

std::string GetCacheKey(const std::string& name)
{
    // With the folder in the key, a sprite found for one resolution is not handed out for another.
    return VirtualCoordinatesSystem::Instance()->GetResourceFolder() + "|" + name;
}
} // namespace

SpriteCache::SpriteCache() = default;
SpriteCache::~SpriteCache() = default;

RefPtr<Sprite> SpriteCache::Get(const FilePath& path)
{
    if (path.IsEmpty())
    {
        return nullptr;
    }
    const std::string name = GetSpriteName(path);
    const std::string key = GetCacheKey(name);
    {
        const std::lock_guard lock(mutex);
        if (const auto found = sprites.find(key); found != sprites.end())
        {
            return found->second;
        }
    }

    // Reading a file may hand the loading lock to another thread, so no lock of ours is held meanwhile.
    const RefPtr<Sprite> sprite = Load(name);
    if (sprite)
    {
        // Set before the sprite enters the map, so other threads never see the path change.
        sprite->path = FilePath(name);
    }
    else
    {
        ContentProblems::Report("sprite", name);
    }
    const std::lock_guard lock(mutex);
    // A null is stored too, which spares later calls the search. If another thread filled the key
    // meanwhile, its entry is returned and ours is dropped.
    return sprites.try_emplace(key, sprite).first->second;
}

bool SpriteCache::Exists(const FilePath& path) const
{
    const std::string name = GetSpriteName(path);
    {
        const std::lock_guard lock(mutex);
        if (const auto found = sprites.find(GetCacheKey(name)); found != sprites.end() && found->second)
        {
            return true;
        }
    }
    return !path.IsEmpty() && FindSpriteFile(name);
}

void SpriteCache::ReleaseUnused()
{
    const std::lock_guard lock(mutex);
    // Sprites go first: each one dropped lets go of its texture, so a sheet may become unshared in
    // time for the next line.
    EraseUnshared(sprites);
    EraseUnshared(sheets);
}

RefPtr<Sprite> SpriteCache::Load(const std::string& name)
{
    const std::optional<SpriteFile> file = FindSpriteFile(name);
    if (!file)
    {
        return nullptr;
    }
    if (file->isDescriptor)
    {
        return LoadDescribed(file->path);
    }
    const RefPtr<Texture> texture = GetSheet(file->path);
    if (!texture)
    {
        return nullptr;
    }
    const PixelRect area{0, 0, texture->GetWidth(), texture->GetHeight()};
    return Sprite::CreateFromTexture(texture.Get(), area,
                                     Vector2(area.dx / file->pixelsPerUnit, area.dy / file->pixelsPerUnit));
}

RefPtr<Sprite> SpriteCache::LoadDescribed(const FilePath& descriptor)
{
    const YamlNode root = YamlParser::Load(descriptor);
    const RefPtr<Texture> sheet = GetSheet(root["sheet"].AsString());
    if (!sheet || root["frames"].GetCount() == 0)
    {
        return nullptr;
    }

    // The empty area only fills the single frame that the factory demands; it is cleared below
    // before the real ones are added.
    RefPtr<Sprite> sprite = Sprite::CreateFromTexture(sheet.Get(), {}, root["size"].AsVector2());
    sprite->stretchCaps = root["caps"].AsVector2();
    sprite->frames.clear();
    for (const YamlNode& frame : root["frames"])
    {
        const Rect area = frame.AsRect();
        sprite->frames.push_back({int(area.x), int(area.y), int(area.dx), int(area.dy)});
    }
    return sprite;
}

RefPtr<Texture> SpriteCache::GetSheet(const FilePath& path)
{
    {
        const std::lock_guard lock(mutex);
        if (const auto found = sheets.find(path.GetStringValue()); found != sheets.end())
        {
            return found->second;
        }
    }
    const RefPtr<Texture> sheet = Texture::CreateFromImage(Image::Load(path).Get());
    const std::lock_guard lock(mutex);
    // As with sprites, the first entry stays and a failed load is remembered as null.
    return sheets.try_emplace(path.GetStringValue(), sheet).first->second;
}
} // namespace Pelma
