#pragma once

#include "Classes/Lobby/Hangar/Fragments/HangarFragment.h"

/// The way from the garage to the quests.
class HangarQuestsFragment final : public HangarFragment
{
public:
    HangarQuestsFragment(Pelma::UIControl* root, HangarContext* hangarContext);

    void OnCompletedTutorialsChanged(HangarTutorial* tutorial) override;

private:
    void OnShowQuests();

    Pelma::UIControl* container; // owned by the control tree
};
