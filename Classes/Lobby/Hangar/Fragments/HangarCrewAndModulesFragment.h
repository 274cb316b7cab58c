#pragma once

#include "Classes/Lobby/Hangar/Fragments/HangarFragment.h"

class HangarTank;

namespace Pelma
{
class UIStaticText;
}

/// The ways to the selected vehicle's crew and modules, with the crew's mastery and the vehicle's experience on them.
class HangarCrewAndModulesFragment final : public HangarFragment
{
public:
    HangarCrewAndModulesFragment(Pelma::UIControl* root, HangarContext* hangarContext);

    void OnTankSelected(HangarTank* tank);
    void OnTankListRefreshed();
    void OnCompletedTutorialsChanged(HangarTutorial* tutorial) override;

private:
    void UpdateCrewMastery();
    void UpdateTankXp();
    void OnShowCrewScreen();
    void OnShowModulesTechTree();

    // Owned by the control tree.
    Pelma::UIControl* crewContainer = nullptr;
    Pelma::UIControl* crewButton = nullptr;
    Pelma::UIControl* modulesButton = nullptr;
    Pelma::UIStaticText* crewMastery = nullptr;
    Pelma::UIStaticText* tankXp = nullptr;
};
