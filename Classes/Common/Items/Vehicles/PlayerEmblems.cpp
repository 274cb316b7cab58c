/*
 * Reads the emblems in one pass: an element at depth 2 under `common` or `restricted` starts an
 * emblem and gives it its name, the elements inside fill it, and its end files it in both maps.
 */
#include "Classes/Common/Items/Vehicles/PlayerEmblems.h"

PlayerEmblems::PlayerEmblems(const Pelma::FilePath& path)
{
    ParseFile(path);
}

void PlayerEmblems::OnStart(const std::string& element)
{
    const std::string& section = GetAncestor(1);
    if (GetDepth() == 2 && (section == "common" || section == "restricted"))
    {
        current.emplace().name = element;
        current->restricted = section == "restricted";
        // Otherwise an emblem without an id would take over that of the one before.
        currentId.reset();
    }
}

void PlayerEmblems::OnEnd(const std::string& element)
{
    if (!current)
    {
        GetDepth() == 1 && Take(element, "textureSize", textureSize);
    }
    else if (GetDepth() == 2)
    {
        // An emblem without an id is dropped. Its name must be copied into `ids` before the move
        // takes it away.
        if (currentId)
        {
            ids[current->name] = *currentId;
            emblems[*currentId] = std::move(*current);
        }
        current.reset();
    }
    else if (element == "id")
    {
        currentId = static_cast<uint8_t>(GetInt());
    }
    else if (element == "texture")
    {
        ParseIcon(current->icon);
    }
    else
    {
        Take(element, "gold", current->gold);
    }
}
