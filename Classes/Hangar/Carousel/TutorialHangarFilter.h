#pragma once

#include "Classes/Hangar/Carousel/HangarFilterInterface.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"

/// The lessons are about research, so they leave premium vehicles out.
class TutorialHangarFilter final : public HangarFilterInterface
{
public:
    bool AcceptTank(HangarTank* tank) const override { return !tank->GetTank().IsPremium(); }
};
