/*
 * Reads the material kinds into a map by `desc`: a `kind` element opens a record, its children
 * fill it, and its end files it.
 */
#include "Classes/Common/Items/MaterialKinds.h"

#include "Classes/Common/Items/Lookup.h"

void MaterialKinds::Init()
{
    ParseFile("~res:/XML/material_kinds.xml");
}

const MaterialKind* MaterialKinds::GetMaterialKind(const std::string& name) const
{
    return FindValue(kinds, name);
}

void MaterialKinds::OnStart(const std::string& element)
{
    if (element == "kind")
    {
        current.emplace();
    }
}

void MaterialKinds::OnEnd(const std::string& element)
{
    if (!current)
    {
        return;
    }
    if (element == "kind")
    {
        // The key is known only once the children have been read. A repeated `desc` replaces the
        // earlier kind.
        kinds[current->desc] = *current;
        current.reset();
        return;
    }
    Take(element, "id", current->id) || Take(element, "desc", current->desc) || Take(element, "help", current->help);
}
