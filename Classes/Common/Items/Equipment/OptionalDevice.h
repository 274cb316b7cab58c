#pragma once

#include "Classes/Common/Items/Equipment/Artefact.h"

/// An improvement that is bolted into one of a vehicle's three device slots.
class OptionalDevice final : public Artefact
{
public:
    enum class Kind
    {
        None,
        StaticFactorDevice,
        StaticAdditiveDevice,
        StillVehicleFactorDevice,
        EnhancedSuspension,
        Grousers
    };

    struct WeightOnVehicle
    {
        float weightFraction = 0.0f; ///< of the vehicle's own weight
        float weight = 0.0f;
        float maxLoadIncrease = 0.0f;
    };

    OptionalDevice()
        : Artefact(ItemType::OptionalDevice)
    {
    }

    WeightOnVehicle GetWeightOnVehicle(const VehicleDescr* vehicle) const;
    /// Changes the one of the vehicle's device effects that `tarvoId` selects, if any.
    void UpdateVehicleDescr(VehicleDescr* vehicle) const;
    void UpdateVehicleDescrAttrs(float& value) const;

    Kind kind = Kind::None;
    bool removable = false; ///< can be taken off for free
    float weight = Unset::FLOAT;
    float vehicleWeightFraction = Unset::FLOAT;
    float activateWhenStillSec = Unset::FLOAT;
    float factor = Unset::FLOAT;       ///< of a suspension: for the load; of grousers: for soft ground
    float secondFactor = Unset::FLOAT; ///< of a suspension: for its health; of grousers: for medium ground
    int32_t minLevel = Unset::INT;
    int32_t maxLevel = Unset::INT;
};
