/*
 * Loads each nation's vehicle list at construction and answers lookups by descriptor or by name.
 * The reader fills one map per nation, then Finish completes each entry with derived values and
 * enters it in the name index. Lookups by descriptor go straight to the nation's map, while those
 * by name go through the index, whose keys JoinFullName builds for both storing and searching.
 */
#include "Classes/Common/Items/Vehicles/VehicleList.h"

#include "Classes/Common/Items/Components/Readers/ModuleFinisher.h"
#include "Classes/Common/Items/Lookup.h"
#include "Classes/Common/Items/Vehicles/Readers/VehicleListReader.h"
#include "Classes/Common/Items/Vehicles/Vehicles.h"
#include "Engine/Core/Files/FileSystem.h"

namespace
{
std::string JoinFullName(Nations::eNationId nation, const std::string& name)
{
    return Nations::IdToName(nation) + ":" + name;
}

Tank::eTankClass FindClass(const std::set<std::string>& tags)
{
    // The set is sorted, so if several tags name a class, the alphabetically first one decides.
    for (const std::string& tag : tags)
    {
        if (const auto found = IndexOfName(Vehicles::VEHICLE_CLASS_TAGS, tag, Tank::UnknownClass);
            found != Tank::UnknownClass)
        {
            return found;
        }
    }
    return Tank::UnknownClass;
}
} // namespace

VehicleList::VehicleList()
{
    for (int32_t nation = 0; nation < Nations::COUNT; ++nation)
    {
        const Pelma::FilePath file = std::string(Vehicles::DEFINITIONS_ROOT) + Nations::NAMES[nation] + "/list.xml";
        // A nation without a list file is no error; its map stays empty.
        if (Pelma::FileSystem::IsFile(file))
        {
            VehicleListReader(static_cast<Nations::eNationId>(nation), tanks[nation]).ParseFile(file);
        }
        for (const auto& [id, tank] : tanks[nation])
        {
            Finish(*tank);
        }
    }
}

void VehicleList::Finish(Tank& tank)
{
    // If two entries share a full name, the one finished last keeps it.
    idsByFullName[GetFullName(tank)] = {tank.nation, tank.id};
    tank.compactDescr = ItemCompactDescr(ItemType::Vehicle, tank.nation, tank.id);
    ModuleFinisher::OnReadTags(tank);
    // Follows OnReadTags, so the class is chosen from the tags as that call leaves them.
    tank.tankClass = FindClass(tank.tags);
    if (tank.shortUserString.empty())
    {
        tank.shortUserString = tank.userString;
    }
    // A price in gold marks the vehicle as premium, even if its definition lacks the tag.
    if (OrZero(tank.price.gold) > 0)
    {
        tank.tags.insert(Tank::PREMIUM_TAG);
    }
}

const VehicleList::TankMap& VehicleList::GetList(Nations::eNationId nation) const
{
    // Gives an invalid nation a lasting empty map to refer to, and keeps it from indexing the
    // array.
    static const TankMap none;
    return Nations::IsValid(nation) ? tanks[nation] : none;
}

const Tank* VehicleList::FindTank(ItemCompactDescr vehicle) const
{
    // Only nation and id count here; the descriptor's item type is not checked.
    const auto* tank = FindValue(GetList(vehicle.GetNationID()), vehicle.GetItemId());
    return tank ? tank->Get() : nullptr;
}

bool VehicleList::FindIDsByName(const std::string& fullName, ItemId& result) const
{
    const ItemId* found = FindValue(idsByFullName, fullName);
    if (found)
    {
        // Written only on success, so the caller's value survives a failed search.
        result = *found;
    }
    return found != nullptr;
}

bool VehicleList::FindIdByName(Nations::eNationId nation, const std::string& name, int32_t& id) const
{
    const ItemId* found = FindValue(idsByFullName, JoinFullName(nation, name));
    if (found)
    {
        id = found->id;
    }
    return found != nullptr;
}

std::string VehicleList::GetFullName(const Tank& tank)
{
    return JoinFullName(tank.nation, tank.name);
}
