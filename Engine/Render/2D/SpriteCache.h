#pragma once

#include "Engine/Core/Base/Singleton.h"
#include "Engine/Render/2D/Sprite.h"

#include <map>
#include <mutex>
#include <string>

namespace Pelma
{
/// Finds sprites in the resource folders and keeps them, and their sheets, for sharing. Safe on any thread.
class SpriteCache final : public Singleton<SpriteCache>
{
public:
    SpriteCache();
    ~SpriteCache() override;

    /// See `Sprite::Create`.
    RefPtr<Sprite> Get(const FilePath& path);
    bool Exists(const FilePath& path) const;
    /// Drops what nobody else holds.
    void ReleaseUnused();

private:
    RefPtr<Sprite> Load(const std::string& name);
    RefPtr<Sprite> LoadDescribed(const FilePath& descriptor);
    RefPtr<Texture> GetSheet(const FilePath& path);

    mutable std::mutex mutex;
    std::map<std::string, RefPtr<Sprite>> sprites; ///< null for one that is known to be missing
    std::map<std::string, RefPtr<Texture>> sheets;
};
} // namespace Pelma
