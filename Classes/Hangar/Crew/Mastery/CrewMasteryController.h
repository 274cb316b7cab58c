#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/Common/Items/Price.h"
#include "Classes/Hangar/Crew/CrewController.h"
#include "Classes/Hangar/Crew/Mastery/UICrewMasteryControl.h"
#include "Classes/Utils/ScopedSubscriptions.h"

struct CommandResponse;

/// The training page: a school trains the selected vehicle's crew to its mastery, for credits or gold.
class CrewMasteryController final : public CrewController, public UIAvatarMasteryControlDelegate
{
public:
    /// How a crew of this mastery scales the figures that it works on: 0.57 untrained, 1 at full mastery.
    static float CrewFactor(int mastery);

    explicit CrewMasteryController(CrewScreen* screen);
    ~CrewMasteryController() override;

    void Activate(Pelma::UIControl* contentControl) override;
    void Deactivate() override;

    void SchoolWithMasterySelected(int mastery) override;
    void UpgradeMastery() override;
    void ShowSkills() override { ShowSkillsScreen(true); }

    void UpdatePrices();
    void UpdateParams();
    /// The distribution page while crew experience waits, the skills page otherwise; over this page or in its place.
    void ShowSkillsScreen(bool push);

private:
    void OnShopSynced();
    void OnUpgradeFinished(int gold, const CommandResponse* response);
    void ShowVehicle();
    /// Null when the shop has no school of that mastery.
    const Price* SchoolPrice(int mastery) const;
    int VehicleLevel() const;

    Pelma::RefPtr<UICrewMasteryControl> control;
    ItemCompactDescr vehicle = ItemCompactDescr::INVALID_VALUE;
    int selection = 0;
    ScopedSubscriptions subscriptions;
};
