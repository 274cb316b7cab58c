#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/Common/Items/ItemTypeDict.h"
#include "Engine/Core/Base/Singleton.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

class Crew;
class MaterialKinds;
class Vehicles;

/// The root of all item definitions. Create one and call `Init`; `VehicleCache`, `Vehicles` and `MaterialKinds` then
/// exist for as long as it does.
class Items final : public Pelma::Singleton<Items>
{
public:
    struct Detail
    {
        ItemType::eType type;
        Nations::eNationId nation;
        int32_t id;
    };

    Items();
    ~Items() override;

    /// Reads everything but the vehicles' own files, which wait until they are asked for. Later calls do nothing.
    void Init();

    /// Empty until `Init`.
    const Crew* GetCrew() const { return crew.get(); }
    /// Null for a type that the definitions do not describe.
    const ItemTypeDict* GetTypeInfoByName(const std::string& typeName) const;

    /// -1 for an unknown name.
    static int32_t GetItemTypeIndex(std::string_view typeName);
    /// An unknown name counts as the reserved type.
    static ItemCompactDescr MakeItemCompactDesc(std::string_view typeName, Nations::eNationId nation, int32_t id);
    static ItemType::eType GetTypeOfCompactDescr(ItemCompactDescr descr) { return descr.GetItemType(); }
    static Detail GetDetailCompactDescr(ItemCompactDescr descr);

private:
    void ReadItemTypes();

    std::map<std::string, ItemTypeDict> typeInfo;
    std::unique_ptr<MaterialKinds> materialKinds;
    std::unique_ptr<Vehicles> vehicles;
    std::unique_ptr<Crew> crew;
};
