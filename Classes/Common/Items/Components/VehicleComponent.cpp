#include "Classes/Common/Items/Components/VehicleComponent.h"

#include "Classes/Common/Items/Components/ParsingData.h"

VehicleComponent::VehicleComponent(ItemType::eType itemType, std::unique_ptr<UnlocksParsingData> parsingData)
    : itemType(itemType)
    , parsingData(std::move(parsingData))
{
}

VehicleComponent::~VehicleComponent() = default;

void VehicleComponent::CopyDataFrom(const VehicleComponent* source)
{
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
    parsingData.reset();
}
