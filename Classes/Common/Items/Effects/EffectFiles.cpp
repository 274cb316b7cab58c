/*
 * Turns keyed archives into maps, one nested by ground material and one flat. Entries replace
 * those of the same name, and others stay.
 */
#include "Classes/Common/Items/Effects/EffectFiles.h"

#include "Classes/Common/Items/DefinitionArchive.h"

void ReadChassisEffectGroups(const Pelma::FilePath& path, std::map<std::string, Effect>& groups)
{
    const auto archive = LoadDefinitionArchive(path);
    for (const auto& [name, value] : archive->GetEntries())
    {
        // Emptied first, so that a redefined group keeps no old materials.
        Effect& effect = groups[name] = {};
        if (const Pelma::KeyedArchive* group = archive->GetArchive(name))
        {
            for (const auto& [material, file] : group->GetEntries())
            {
                // Unknown material names all land on `Default`, where the last one stays.
                effect[MaterialIndex::GetIndexByName(material)] = group->GetString(material);
            }
        }
    }
}

void ReadExplosionEffects(const Pelma::FilePath& path, std::map<std::string, std::string>& effects)
{
    const auto archive = LoadDefinitionArchive(path);
    for (const auto& [key, value] : archive->GetEntries())
    {
        effects[key] = archive->GetString(key);
    }
}
