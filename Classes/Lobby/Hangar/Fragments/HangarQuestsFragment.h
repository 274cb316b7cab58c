#pragma once

#include "Classes/Lobby/Hangar/Fragments/HangarFragment.h"
#include "Classes/Lobby/Quests/UIHangarQuestsButton.h"

/// The way from the garage to the quests.
class HangarQuestsFragment final : public HangarFragment
{
public:
    HangarQuestsFragment(Pelma::UIControl* root, HangarContext* hangarContext);
    ~HangarQuestsFragment() override;

    void OnCompletedTutorialsChanged(HangarTutorial* tutorial) override;

private:
    void OnShowQuests();

    Pelma::UIControl* container; // owned by the control tree
    /// Holds the hangar context while this lives.
    Pelma::RefPtr<UIHangarQuestsButton> button;
};
