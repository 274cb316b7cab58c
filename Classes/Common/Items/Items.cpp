/*
 * Builds the tree of item definitions and turns type names into indices and compact descriptors.
 * `Init` fills the parts in a fixed order, and `vehicles` stays null until then, which is how a
 * repeated call is recognised.
 */
#include "Classes/Common/Items/Items.h"

#include "Classes/Common/Items/Crew/Crew.h"
#include "Classes/Common/Items/Lookup.h"
#include "Classes/Common/Items/MaterialKinds.h"
#include "Classes/Common/Items/Vehicles/Vehicles.h"
#include "Classes/Common/Items/Xml/ItemsXmlReader.h"

Items::Items()
    : materialKinds(std::make_unique<MaterialKinds>())
    , crew(std::make_unique<Crew>())
{
}

Items::~Items()
{
    // The list of nations is static and outlives this object; if it stayed filled, the next `Init`
    // would append to it.
    Nations::Clear();
}

void Items::Init()
{
    if (vehicles)
    {
        return;
    }
    // Material kinds come first, because the reader of the common vehicle configuration looks them
    // up by name.
    materialKinds->Init();
    ReadItemTypes();
    vehicles = std::make_unique<Vehicles>();
    vehicles->Init();
    Nations::Init();
    crew->Init();
}

void Items::ReadItemTypes()
{
    ItemsXmlReader(typeInfo).ParseFile("~res:/XML/items_def/item_types.xml");
}

const ItemTypeDict* Items::GetTypeInfoByName(const std::string& typeName) const
{
    return FindValue(typeInfo, typeName);
}

int32_t Items::GetItemTypeIndex(std::string_view typeName)
{
    return IndexOfName(ItemType::ITEM_TYPE_NAMES, typeName, -1);
}

ItemCompactDescr Items::MakeItemCompactDesc(std::string_view typeName, Nations::eNationId nation, int32_t id)
{
    return {IndexOfName(ItemType::ITEM_TYPE_NAMES, typeName, ItemType::Reserved), nation, id};
}

Items::Detail Items::GetDetailCompactDescr(ItemCompactDescr descr)
{
    return {descr.GetItemType(), descr.GetNationID(), descr.GetItemId()};
}
