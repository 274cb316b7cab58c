#pragma once

#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Engine/Core/Base/RefPtr.h"

#include <array>
#include <map>
#include <string>

struct ItemId
{
    Nations::eNationId nation = Nations::Unknown;
    int32_t id = Unset::INT;
};

/// The vehicles of every nation, from the nations' list files. It never changes once constructed.
class VehicleList
{
public:
    using TankMap = std::map<int32_t, Pelma::RefPtr<Tank>>;

    VehicleList();

    /// By vehicle id; empty for a nation without vehicles.
    const TankMap& GetList(Nations::eNationId nation) const;
    /// Null when there is no such vehicle.
    const Tank* FindTank(ItemCompactDescr vehicle) const;

    /// The full name is the nation's and the vehicle's, as in "ussr:Siskin".
    bool FindIDsByName(const std::string& fullName, ItemId& result) const;
    bool FindIdByName(Nations::eNationId nation, const std::string& name, int32_t& id) const;

    static std::string GetFullName(const Tank& tank);

private:
    void Finish(Tank& tank);

    std::map<std::string, ItemId> idsByFullName;
    std::array<TankMap, Nations::COUNT> tanks;
};
