#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Hangar/Crew/CrewController.h"
#include "Classes/Hangar/Crew/Vehicles/UICrewVehiclesControl.h"

#include <vector>

class VoduvGameLogic;

/// Every vehicle of one class, the player's own first, and from each the way to where it is used: the garage for an
/// owned one, the showcase for a researched one, its module tree for any other.
class CrewVehiclesController final : public CrewController, public UICrewVehiclesControlDelegate
{
public:
    CrewVehiclesController(CrewScreen* screen, Tank::eTankClass tankClass);
    ~CrewVehiclesController() override;

    void Activate(Pelma::UIControl* contentControl) override;
    void Deactivate() override;
    void VehicleSelected(ItemCompactDescr vehicle) override;

    static bool CompareVehicles(ItemCompactDescr a, ItemCompactDescr b);
    /// The owned ones, then the others of the trees that are not secret; each part by level.
    static std::vector<ItemCompactDescr> ListVehicles(const std::vector<ItemCompactDescr>& inventory,
                                                      const std::vector<ItemCompactDescr>& trees,
                                                      Tank::eTankClass tankClass);

private:
    Pelma::RefPtr<UICrewVehiclesControl> control;
    Tank::eTankClass tankClass;
    Pelma::RefPtr<VoduvGameLogic> rules;
};
