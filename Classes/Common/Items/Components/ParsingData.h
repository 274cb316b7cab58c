#pragma once

#include "Classes/Common/Items/Unset.h"

#include <map>
#include <string>
#include <vector>

// What a reader collects by name and `Vehicles` resolves once the whole file is read.

/// One entry of an "unlocks" section.
struct UnlockDict
{
    int32_t cost = Unset::INT;
    std::string tag; ///< the kind of item: "gun", "vehicle"...
    std::string name;
};

struct UnlocksParsingData
{
    virtual ~UnlocksParsingData() = default;

    std::vector<UnlockDict> unlocks;
};

struct ArmorParsingData
{
    std::map<std::string, int32_t> thicknesses;
    std::map<std::string, float> vehicleDamageFactors;
    std::vector<std::string> primaryArmorNames;
};

struct HullParsingData : ArmorParsingData
{
    std::string swingingLodName;
};

struct ChassiParsingData : UnlocksParsingData, ArmorParsingData
{
    float maxClimbAngle = Unset::FLOAT; ///< degrees
    std::vector<std::string> drivingWheelNames;
    std::string tracesLodName;
    std::string tracksLodName;
    std::string wheelsLodName;
    std::string effectsLodName;
    std::string dustEffectName;
    std::string mudEffectName;
};

struct TurretParsingData : UnlocksParsingData, ArmorParsingData
{
};

struct GunParsingData : UnlocksParsingData, ArmorParsingData
{
    std::string effectsName;
    std::string recoilLodName;

    // A vehicle overrides only those sections of a shared gun that its own file has.
    bool hasClip = false;
    bool hasBurst = false;
    bool hasDispersionFactors = false;
};
