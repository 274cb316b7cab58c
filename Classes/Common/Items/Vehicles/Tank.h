#pragma once

#include "Classes/Common/Items/Components/VehicleComponent.h"

#include <string>

/// A vehicle as its nation's list has it: enough to name, sort and price it without reading its own file.
class Tank final : public VehicleComponent
{
public:
    enum eTankClass : int32_t
    {
        LightTank,
        MediumTank,
        HeavyTank,
        SPG,
        AT_SPG,
        UnknownClass
    };

    static constexpr int32_t CLASS_COUNT = UnknownClass;
    static constexpr const char* PREMIUM_TAG = "premium";

    Tank(std::string name, Nations::eNationId nation);

    bool IsSecret() const { return tags.contains("secret"); }
    /// True for every vehicle that is sold for gold.
    bool IsPremium() const { return tags.contains(PREMIUM_TAG); }

    eTankClass tankClass = UnknownClass;
};
