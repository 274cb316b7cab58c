#pragma once

#include "Engine/Core/Base/Singleton.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// The battle maps: those that have both an id in the arena list and a path in "maps.yaml", in the order of the
/// latter, after the pseudo-map "Random". An index must be below `GetMapsCount`.
class MapsList final : public Pelma::Singleton<MapsList>
{
public:
    static constexpr char RANDOM_MAP[] = "Random";
    /// Of the "Random" entry, whose id is 0.
    static constexpr int DEFAULT_MAP_INDEX = 0;

    MapsList();

    int GetMapsCount() const;
    std::int32_t GetMapId(int index) const;
    const std::string& GetMapServerName(int index) const;
    /// The localisation key of the map's name.
    const std::string& GetMapLocalName(int index) const;
    const std::string& GetMapLocalPath(int index) const;

    /// -1 when there is none.
    int GetMapIndexByServerName(const std::string& name) const;
    int GetMapIndexByLocalName(const std::string& name) const;
    /// `DEFAULT_MAP_INDEX` when there is none.
    int GetValidMapIndexById(std::int32_t id) const;

    /// Server names; empty when "maps.yaml" has no such entry.
    const std::string& GetDefaultMapName() const { return defaultMapName; }
    const std::string& GetTutorialMapName() const { return tutorialMapName; }

private:
    struct MapInfo
    {
        std::int32_t id;
        std::string serverName;
        std::string localName;
        std::string localPath;
    };

    /// Adds the entries of "maps.yaml" that have an arena id.
    void OnIdsLoaded(const std::map<std::string, std::int32_t>& ids);
    void AddMap(std::int32_t id, const std::string& serverName, const std::string& localPath);

    template <typename Field>
    int Find(Field MapInfo::* field, const Field& value, int fallback) const;

    std::vector<MapInfo> maps;
    std::string defaultMapName;
    std::string tutorialMapName;
};
