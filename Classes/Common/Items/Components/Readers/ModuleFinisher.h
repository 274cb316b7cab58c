#pragma once

#include "Classes/Common/Items/Components/ParsingData.h"
#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Engine/Core/Base/RefPtr.h"

#include <set>
#include <string>
#include <vector>

class Chassi;
class Gun;
struct Hull;
class Turret;
class VehicleCache;
class VehicleComponent;

/// An entry of an "unlocks" section, with what must be researched before it.
struct UnlockItemSrc
{
    int32_t cost;
    ItemType::eType itemType;
    std::string itemName;
    std::set<ItemCompactDescr> requiredItems;
};

/// Turns modules as they were read into finished ones: converts units, resolves names, merges a vehicle's modules with
/// its nation's, and collects what they unlock. One finisher serves one vehicle.
class ModuleFinisher
{
public:
    explicit ModuleFinisher(Nations::eNationId nation);

    /// For a full definition that already has its descriptor.
    void Finish(VehicleComponent& component);

    /// For the modules that a vehicle lists: each either refers to the nation's definition ("shared") or becomes it.
    template <typename Module>
    void OnReadInstallableComponents(const std::vector<Pelma::RefPtr<Module>>& modules)
    {
        for (const auto& module : modules)
        {
            Merge(*module);
        }
    }

    static void OnReadHull(Hull& hull, const HullParsingData& raw);

    /// Makes sources of the entries and appends their positions to `indexes`.
    void OnReadUnlocks(std::vector<int32_t>& indexes, const std::vector<UnlockDict>& entries,
                       const std::set<ItemCompactDescr>& required = {});
    const std::vector<UnlockItemSrc>& GetUnlockSources() const { return unlockSources; }

    /// Drops the tags of an item whose type has no vocabulary of them.
    static void OnReadTags(VehicleComponent& component);

private:
    void Merge(VehicleComponent& module);
    void ReadOwnUnlocks(VehicleComponent& module, ItemCompactDescr descr);

    void OnReadChassis(Chassi& chassis) const;
    void OnReadTurret(Turret& turret);
    void OnReadGun(Gun& gun) const;

    void OnDefaultLocalRead(VehicleComponent& module, const VehicleComponent& shared);
    void OnReadTurretLocals(Turret& turret, const Turret& shared);
    void OnReadGunLocals(Gun& gun, const Gun& shared);

    VehicleCache& cache;
    const Nations::eNationId nation;
    std::vector<UnlockItemSrc> unlockSources;
};
