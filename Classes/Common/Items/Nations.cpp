/*
 * Translates between nation names and ids by their position in `NAMES`, and holds the static list
 * of available nations, which `Init` fills from YAML and `Clear` empties.
 */
#include "Classes/Common/Items/Nations.h"

#include "Classes/Common/Items/Lookup.h"
#include "Engine/Core/Data/YamlParser.h"

#include <algorithm>

std::vector<Nations::eNationId> Nations::availableNations;

Nations::eNationId Nations::NameToId(std::string_view name)
{
    return IndexOfName(NAMES, name, Unknown);
}

std::string Nations::IdToName(eNationId id)
{
    // `Unknown` (7) and `Common` (15) lie outside the table of 6 and so give an empty string.
    return IsValid(id) ? NAMES[id] : "";
}

void Nations::Init()
{
    const Pelma::YamlNode root = Pelma::YamlParser::Load("~res:/available_nations.yaml");
    for (const Pelma::YamlNode& name : root["available_nations"])
    {
        if (const eNationId id = NameToId(name.AsString()); id != Unknown)
        {
            // Appends in file order, so `Clear` must come between two calls of `Init`, or nations
            // would be listed twice.
            availableNations.push_back(id);
        }
    }
}

void Nations::Clear()
{
    availableNations.clear();
}

bool Nations::IsAvailable(eNationId id)
{
    return std::ranges::find(availableNations, id) != availableNations.end();
}

const std::vector<Nations::eNationId>& Nations::GetAvailableNations()
{
    return availableNations;
}
