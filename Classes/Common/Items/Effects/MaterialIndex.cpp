/*
 * Maps a map's terrain layers to ground materials by the order of the file's entries, not by what
 * their keys say, and translates material names for other tables too.
 */
#include "Classes/Common/Items/Effects/MaterialIndex.h"

#include "Classes/Common/Items/Effects/FilePathHelper.h"
#include "Classes/Common/Items/Lookup.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/KeyedArchive.h"

MaterialIndex::MaterialIndex(const Pelma::FilePath& mapPath)
{
    // Filled first, so that a failed load or a short file leaves `Default` behind.
    layers.fill(Default);
    const auto archive = Pelma::MakeRef<Pelma::KeyedArchive>();
    if (!archive->LoadFromYamlFile(FilePathHelper::MapEffectsPath(mapPath)))
    {
        Pelma::Logger::Error("Cant load map_effects.yaml for map %s", mapPath.c_str());
        return;
    }
    int layer = 0;
    for (const auto& [key, value] : archive->GetEntries())
    {
        if (layer == kLayerCount)
        {
            break;
        }
        // An entry that is no string still uses up its layer: "snow", 5, "sand" give Snow,
        // Default, Sand, Default.
        layers[layer++] =
            value.GetType() == Pelma::VariantType::TYPE_STRING ? GetIndexByName(value.AsString()) : Default;
    }
}

MaterialIndex::MaterialEnum MaterialIndex::GetMaterialForLayer(int layer) const
{
    return layer >= 0 && layer < kLayerCount ? layers[layer] : Default;
}

MaterialIndex::MaterialEnum MaterialIndex::GetIndexByName(std::string_view name)
{
    constexpr const char* NAMES[] = {"ground", "snow", "sand", "stone", "water", "default"};
    // The position found becomes the enum value, so the names must keep the enum's order: "sand"
    // is at 2, which is `Sand`.
    return IndexOfName(NAMES, name, Default);
}
