#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/RefPtr.h"

#include <cstdint>

class HangarContext;
class ModulesTreeData;
class VehicleType;

/// The research rules of one vehicle's modules, over the account of a hangar context as it stands at each call.
/// Building it builds the vehicle's module tree in the context's cache, if that has not been done.
class ModulesGameLogic final : public Pelma::BaseObject
{
public:
    ModulesGameLogic(const VehicleType* type, HangarContext* context);
    ~ModulesGameLogic() override;

    ItemCompactDescr GetVehicle() const { return vehicle; }
    const ModulesTreeData* GetTreeData() const { return tree; }
    const VehicleType* GetVehicleType() const { return type; }
    /// What the module tree has selected; the rules themselves never read it.
    ItemCompactDescr GetSelectedItem() const { return selected; }
    void SetSelectedItem(ItemCompactDescr item) { selected = item; }

    /// Whether the item is among the modules mounted on the account's copy of the vehicle.
    bool IsInstalled(ItemCompactDescr item) const;
    /// Whether the vehicle and all that the item needs first are researched.
    bool IsReqItemsUnlocked(ItemCompactDescr item) const;
    /// Whether free experience and the vehicle's experience reach the item's cost; a stock module costs nothing.
    bool CanUnlockModule(ItemCompactDescr item) const;
    /// The `TreeNodeState` bits of a module's node.
    uint32_t InitNodeState(ItemCompactDescr item) const;
    /// Whether the tree holds the item and the account owns the vehicle: the module itself need not be researched.
    bool CanInstallModule(ItemCompactDescr item) const;
    /// Whether the gun fits the turret mounted now.
    bool CanInstallGun(ItemCompactDescr gun) const;
    /// Whether the gun mounted now fits the turret.
    bool CanInstallTurret(ItemCompactDescr turret) const;

private:
    int32_t AvailableXP() const;

    ItemCompactDescr vehicle;
    ItemCompactDescr selected;
    const ModulesTreeData* tree = nullptr; ///< the cache's
    const VehicleType* type;
    Pelma::RefPtr<HangarContext> context;
};
