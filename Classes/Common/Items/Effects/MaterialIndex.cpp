#include "Classes/Common/Items/Effects/MaterialIndex.h"

#include "Classes/Common/Items/Lookup.h"

MaterialIndex::MaterialEnum MaterialIndex::GetIndexByName(std::string_view name)
{
    constexpr const char* NAMES[] = {"ground", "snow", "sand", "stone", "water", "default"};
    return IndexOfName(NAMES, name, Default);
}
