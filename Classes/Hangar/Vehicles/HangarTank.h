#pragma once

#include "Classes/Common/Items/Crew/AvatarDescr.h"
#include "Classes/NQ/Account/Inventory/ShellInfo.h"
#include "Engine/Core/Base/BaseObject.h"

#include <string>
#include <vector>

class Equipment;
class VehicleDescr;
class VehicleProperties;
struct Price;

namespace Pelma
{
class FilePath;
}

/// One vehicle that the account owns, as the hangar shows it. `HangarVoduvList` makes these and keeps them current.
class HangarTank final : public Pelma::BaseObject
{
public:
    HangarTank(std::string compactDescr, std::uint32_t inventoryId);

    void UpdateData(const VehicleProperties& properties);
    /// Makes the descriptor if there is none yet. Slow: it may read the vehicle's definition file.
    void Load();

    /// Null until it is loaded; see `HangarVoduvList::DescriptorsLoaded`.
    VehicleDescr* GetDescriptor() const { return descriptor.Get(); }
    const std::string& GetCompactDescr() const { return compactDescr; }
    ItemCompactDescr GetItemCompactDescr() const { return itemCompactDescr; }
    std::uint32_t GetVehicleInventoryID() const { return inventoryId; }

    // These need the descriptor.
    const Tank& GetTank() const;
    /// The name in the definitions, not the one to show.
    const std::string& GetName() const { return GetTank().name; }
    Nations::eNationId GetNation() const { return itemCompactDescr.GetNationID(); }
    Tank::eTankClass GetClass() const { return GetTank().tankClass; }
    std::int32_t GetLevel() const { return GetTank().level; }
    const Pelma::FilePath& GetBigIconPath() const;

    /// -1 when it is undamaged.
    std::int32_t GetHealth() const { return health; }
    std::int32_t GetRepairCost() const { return repairCost; }
    bool IsBroken() const { return descriptor && repairCost > 0; }
    bool IsDestroyed() const { return IsBroken() && health <= 0; }

    /// The bits of the automatic repair and resupply.
    std::int32_t GetSettings() const { return settings; }

    /// An entry for each slot, null when it is empty: what is on board, and what the player wants there.
    std::vector<const Equipment*> GetEquipments() const;
    std::vector<const Equipment*> GetEquipmentsLayout() const;
    bool HasFullEquipmentsLayout() const;

    const std::vector<ShellInfo>& GetShells() const { return shells; }
    const std::vector<ShellLayoutInfo>& GetShellsLayouts() const { return shellsLayouts; }
    /// The one for the turret and gun that are installed; false when there is none.
    bool GetCurrentShellsLayout(ShellLayoutInfo& layout) const;
    bool HasFullAmmo() const;
    bool IsAmmoEmpty() const;
    /// At least half of what the gun holds.
    bool HasEnoughAmmoForBattle() const;
    /// `missing` gets the price of ONE shell of each kind that falls short. A kind without a price, or with `goldOnly`
    /// without one in gold, does not count.
    bool HasFullAmmoLayout(bool goldOnly, Price& missing) const;

    bool IsFavorite() const { return isFavorite; }
    void SetFavorite(bool favorite) { isFavorite = favorite; }
    /// Of its crew, in per cent.
    std::uint8_t GetMasteryLevel() const { return masteryLevel; }
    void SetMasteryLevel(std::uint8_t level) { masteryLevel = level; }

private:
    std::int64_t CountShells() const;

    Pelma::RefPtr<VehicleDescr> descriptor;
    std::string compactDescr;
    ItemCompactDescr itemCompactDescr;
    std::uint32_t inventoryId;
    std::int32_t settings = 0;
    // Looked up when asked for, because the account may arrive before the definitions have been read.
    std::vector<ItemCompactDescr> equipments;
    std::vector<ItemCompactDescr> equipmentsLayout;
    std::vector<ShellInfo> shells;
    std::vector<ShellLayoutInfo> shellsLayouts;
    std::int32_t health = 0;
    std::int32_t repairCost = 0;
    bool isFavorite = false;
    std::uint8_t masteryLevel = AvatarDescr::DEFAULT_MASTERY_LEVEL;
};
