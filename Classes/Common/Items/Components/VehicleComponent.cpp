/*
 * Copies, releases and dumps the state that components share. A copy goes only between components
 * of one item type and overwrites the definition, while the target keeps its own parsing data, so
 * unlocks still waiting to be resolved do not travel with it. Saving flattens the same fields into
 * keys built from the entry's index and a field name, with the price in a nested archive.
 */
#include "Classes/Common/Items/Components/VehicleComponent.h"

#include "Classes/Common/Items/Components/ParsingData.h"
#include "Classes/Common/Items/ItemArchiveKey.h"
#include "Engine/Core/Data/KeyedArchive.h"

VehicleComponent::VehicleComponent(ItemType::eType itemType, std::unique_ptr<UnlocksParsingData> parsingData)
    : itemType(itemType)
    , parsingData(std::move(parsingData))
{
}

// Defined here because the header only forward-declares `UnlocksParsingData`, and `unique_ptr`
// needs the complete type to delete it.
VehicleComponent::~VehicleComponent() = default;

void VehicleComponent::CopyDataFrom(const VehicleComponent* source)
{
    // A null source or one of another type leaves the target as it was.
    if (!source || source->itemType != itemType)
    {
        return;
    }
    name = source->name;
    status = source->status;
    userString = source->userString;
    shortUserString = source->shortUserString;
    description = source->description;
    tags = source->tags;
    level = source->level;
    price = source->price;
    unlocks = source->unlocks;
    weight = source->weight;
    inShop = source->inShop;

    if (source->nation != Nations::Unknown)
    {
        nation = source->nation;
    }
    // A target with id 12 keeps it when the source's id is unset, whereas the fields above are
    // overwritten even by empty values.
    if (IsSet(source->id))
    {
        id = source->id;
    }
    if (source->compactDescr != ItemCompactDescr::INVALID_VALUE)
    {
        compactDescr = source->compactDescr;
    }
}

void VehicleComponent::DeleteParsingData()
{
    // Pointers taken earlier from `GetUnlocksParsingData` dangle after this. A second call does
    // nothing.
    parsingData.reset();
}

bool VehicleComponent::Save(Pelma::KeyedArchive* archive, int32_t index) const
{
    if (!archive)
    {
        return false;
    }
    archive->SetString(ItemArchiveKey(index, "ItemType::ITEM_TYPE_NAMES[itemType]"), ItemType::TypeToName(itemType));
    archive->SetString(ItemArchiveKey(index, "name"), name);
    archive->SetInt32(ItemArchiveKey(index, "id.nationID"), nation);
    archive->SetInt32(ItemArchiveKey(index, "id.id"), id);
    archive->SetInt32(ItemArchiveKey(index, "compactDescr"), compactDescr.GetValue());
    archive->SetString(ItemArchiveKey(index, "status"), status);
    archive->SetString(ItemArchiveKey(index, "userString"), userString);
    archive->SetString(ItemArchiveKey(index, "description"), description);
    archive->SetArchive(ItemArchiveKey(index, "archiveIcon"), Pelma::MakeRef<Pelma::KeyedArchive>());
    int32_t place = 0;
    // The set iterates in sorted order, so the numbers follow the alphabet and not the order of
    // the definition.
    for (const std::string& tag : tags)
    {
        archive->SetString(ItemArchiveKey(place++, "*tag"), tag);
    }
    archive->SetInt32(ItemArchiveKey(index, "level"), level);
    const auto priceArchive = Pelma::MakeRef<Pelma::KeyedArchive>();
    price.Save(priceArchive.Get(), index);
    archive->SetArchive(ItemArchiveKey(index, "archivePrice"), priceArchive);
    archive->SetFloat(ItemArchiveKey(index, "weight"), weight);
    return false;
}
