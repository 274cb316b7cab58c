#pragma once

#include "Classes/Common/Items/Components/Armor.h"
#include "Classes/Common/Items/Components/Decoration.h"
#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Components/VehicleModule.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Math/AABBox3.h"
#include "Engine/Core/Math/Vector3.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

struct TurretParsingData;

/// In radians; both are unset for a turret that turns all the way round.
struct YawLimits
{
    bool IsLimited() const { return IsSet(min) || IsSet(max); }

    float min = Unset::FLOAT;
    float max = Unset::FLOAT;
};

struct TurretProperties
{
    std::map<std::string, std::string> models;
    std::string partName; ///< its mesh in the vehicle's model
    std::optional<Tiling> camouflageTiling;
    std::string camouflageExclusionMask;
    bool showEmblemsOnGun = false;
    YawLimits yawLimits;
    Pelma::Vector3 gunPosition; ///< y is up
    ArmorMap armor;
    PrimaryArmor primaryArmor;
    float rotationSpeed = Unset::FLOAT; ///< radians a second
    DeviceHealth rotatorHealth;
    DeviceHealth surveyingDeviceHealth;
    float circularVisionRadius = Unset::FLOAT; ///< metres
};

class Turret final : public VehicleModule, public TurretProperties
{
public:
    Turret();

    void CopyDataFrom(const VehicleComponent* source) override;
    TurretParsingData* GetParsingData() const;

    std::vector<EmblemSlot> emblemSlots;
    std::vector<Pelma::RefPtr<Gun>> guns; ///< the stock gun first
    Pelma::AABBox3 boundingBox;
};
