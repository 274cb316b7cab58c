/*
 * Joins two files into one list of maps: the XML arena list gives ids by server name, "maps.yaml"
 * gives paths. The constructor adds "Random", parses the XML through a delegate and, if the root
 * element was closed, walks the YAML entries and adds those that have an id. A map's position in
 * `maps` is the index that the getters take and the searches return. The list grows only during
 * construction, so an index keeps its meaning.
 */
#include "Classes/Options/Maps/MapsList.h"

#include "Engine/Core/Data/XMLParser.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Strings/StringUtils.h"

#include <algorithm>

namespace
{
/// Collects the arena ids by server name.
class ArenaListReader final : public Pelma::XMLParserDelegate
{
public:
    // Opening tags need no work, as values are taken when their element closes.
    void OnElementStarted(const std::string&, const std::string&, const std::string&,
                          const std::map<std::string, std::string>&) override
    {
    }

    void OnFoundCharacters(const std::string& chars) override { text = chars; }

    void OnElementEnded(const std::string& element, const std::string&, const std::string&) override
    {
        if (element == "name")
        {
            name = Pelma::Trim(text);
        }
        else if (element == "id")
        {
            id = Pelma::LeadingInt(text);
        }
        else if (element == "map")
        {
            // By now the "name" and "id" inside this element have closed, in either order. A name
            // that occurs twice keeps the later id.
            ids[name] = id;
        }
        else if (element == "root")
        {
            // Shows that parsing got as far as the closing root tag. Otherwise no ids are used and
            // the list holds only "Random".
            complete = true;
        }
    }

    std::map<std::string, std::int32_t> ids;
    bool complete = false;

private:
    std::string text;
    std::string name;
    std::int32_t id = 0;
};
} // namespace

MapsList::MapsList()
{
    // Must be the first entry, because `DEFAULT_MAP_INDEX` is 0 and `GetValidMapIndexById` falls
    // back to it.
    AddMap(0, RANDOM_MAP, RANDOM_MAP);

    ArenaListReader arenas;
    Pelma::XMLParser::ParseFile("~res:/XML/arena_defs/_list_.xml", &arenas);
    if (arenas.complete)
    {
        OnIdsLoaded(arenas.ids);
    }
}

void MapsList::OnIdsLoaded(const std::map<std::string, std::int32_t>& ids)
{
    for (const Pelma::YamlNode& entry : Pelma::YamlParser::Load("~res:/maps.yaml"))
    {
        const std::string& name = entry.GetKey();
        if (name == "default")
        {
            // The value here is a map's name, not a path, so this entry adds no map.
            defaultMapName = entry.AsString();
            continue;
        }
        if (name == "tutorial")
        {
            // Noted before the id is looked up, so the name can be set even when the list has no
            // such map.
            tutorialMapName = name;
        }
        if (const auto arena = ids.find(name); arena != ids.end())
        {
            AddMap(arena->second, name, entry.AsString());
        }
    }
}

void MapsList::AddMap(std::int32_t id, const std::string& serverName, const std::string& localPath)
{
    // A path "lake/lake" gives the local name "#maps:lake/lake".
    maps.push_back({id, serverName, "#maps:" + localPath, localPath});
}

int MapsList::GetMapsCount() const
{
    return static_cast<int>(maps.size());
}

std::int32_t MapsList::GetMapId(int index) const
{
    // `at` throws `std::out_of_range` for a bad index, and a negative one turns into a huge
    // unsigned value and throws too.
    return maps.at(index).id;
}

const std::string& MapsList::GetMapServerName(int index) const
{
    return maps.at(index).serverName;
}

const std::string& MapsList::GetMapLocalName(int index) const
{
    return maps.at(index).localName;
}

const std::string& MapsList::GetMapLocalPath(int index) const
{
    return maps.at(index).localPath;
}

template <typename Field>
int MapsList::Find(Field MapInfo::* field, const Field& value, int fallback) const
{
    // The member pointer serves as the projection, so one search covers every field. The first of
    // several equal entries wins.
    const auto found = std::ranges::find(maps, value, field);
    return found != maps.end() ? static_cast<int>(found - maps.begin()) : fallback;
}

int MapsList::GetMapIndexByServerName(const std::string& name) const
{
    return Find(&MapInfo::serverName, name, -1);
}

int MapsList::GetMapIndexByLocalName(const std::string& name) const
{
    return Find(&MapInfo::localName, name, -1);
}

int MapsList::GetValidMapIndexById(std::int32_t id) const
{
    return Find(&MapInfo::id, id, DEFAULT_MAP_INDEX);
}
