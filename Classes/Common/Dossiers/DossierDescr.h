#pragma once

#include "Classes/Common/Dossiers/AchievementDescr.h"
#include "Classes/Common/Dossiers/DossierDescrParams.h"
#include "Classes/Common/Dossiers/DossierVehicleCut.h"

#include <map>
#include <vector>

/// Reads one statistics record of an account or a vehicle, whatever its format. What the record lacks reads as 0.
/// Values are decoded on first use and kept, so a reader belongs to one thread. `Dossiers` makes readers.
class DossierDescr : public Pelma::BaseObject, public AchievementDescr
{
public:
    using FragsByVehicle = std::map<ItemCompactDescr, uint32_t>;

    /// Unix seconds; 0 for a vehicle.
    uint64_t GetCreationTime() const { return GetValue("total", "creationTime"); }
    uint32_t GetXp() const { return GetValue("a7x7", "xp"); }
    uint32_t GetMaxXp() const { return GetValue("max7x7", "maxXP"); }
    uint32_t GetBattlesCount() const { return GetValue("a7x7", "battlesCount"); }
    uint32_t GetSurvivedBattles() const { return GetValue("a7x7", "survivedBattles"); }
    uint32_t GetWins() const { return GetValue("a7x7", "wins"); }
    uint32_t GetLosses() const { return GetValue("a7x7", "losses"); }
    uint32_t GetDamageDealt() const { return GetValue("a7x7", "damageDealt"); }
    uint32_t GetDamageReceived() const { return GetValue("a7x7", "damageReceived"); }
    uint32_t GetShots() const { return GetValue("a7x7", "shots"); }
    uint32_t GetHits() const { return GetValue("a7x7", "hits"); }
    uint32_t GetFrags() const { return GetValue("a7x7", "frags"); }
    uint32_t GetMaxFrags() const { return GetValue("max7x7", "maxFrags"); }
    uint32_t GetSpotted() const { return GetValue("a7x7", "spotted"); }
    int32_t GetPersonalRating() const;

    /// The value of an achievement, or of a counter that one depends on. A bit reads as its weight, not as 1.
    virtual uint32_t GetAchievementValue(const std::string& name) const = 0;

    const FragsByVehicle& GetVehicleTypeFrags() const;

    /// These two are empty for a vehicle.
    virtual const std::vector<DossierVehicleCut>& GetVehicleDossiersCut() const { return vehicleDossiersCut; }
    virtual const std::vector<uint32_t>& GetRareAchievements() const { return rareAchievementIds; }

    /// Whether both hold the same bytes.
    bool EqualsTo(const DossierDescr* other) const;

    bool GetAchievementStep(const std::string& name, uint32_t& step) const override;
    bool GetAchievementProgress(const std::string& name, uint32_t& current, uint32_t& target) const override;
    bool GetAchievementValue(const std::string& name, uint32_t& value) const override;
    bool GetAchievementSeries(const std::string& name, uint32_t& series) const override;
    bool GetAchievementRank(const std::string& name, uint32_t& rank) const override;

protected:
    explicit DossierDescr(Pelma::RefPtr<DossierDescrParams> params);

    /// A record by the block that format 2 keeps it in; format 1 has no blocks and goes by the name alone.
    virtual uint32_t GetValue(const std::string& block, const std::string& record) const = 0;
    virtual FragsByVehicle ReadVehicleTypeFrags() const = 0;

    const Pelma::RefPtr<DossierDescrParams> params;
    mutable std::map<std::string, uint32_t> valueCache;
    mutable std::vector<DossierVehicleCut> vehicleDossiersCut;
    mutable std::vector<uint32_t> rareAchievementIds;

private:
    mutable bool vehicleTypeFragsParsed = false;
    mutable FragsByVehicle vehicleTypeFrags;
};
