#pragma once

#include "Classes/Common/Items/Nations.h"
#include "Classes/Framework/Screens/NavigatedScreen.h"
#include "Classes/ScreenId.h"
#include "Classes/UICommon/Scrolling/UIParallaxSelector.h"
#include "Engine/Core/Data/YamlNode.h"

/// The choice of a nation, and with it of a vehicle, for the tutorial battle: a page for each, to swipe through.
class TutorialVoduvScreen final : public NavigatedScreen, public UIParallaxSelector::Listener
{
public:
    TutorialVoduvScreen();

    void LoadResources() override;
    void UnloadResources() override;
    void OnParallaxPageChanged(int page) override;

    // The screen flow sets both before every showing.
    Pelma::Function<void(Nations::eNationId)> onNationChosen;
    ScreenId returnScreen = SCREEN_UNKNOWN;

private:
    void SetUpSelector();
    void SetSelectedNation(const std::string& nation);
    void UpdateSelectionTitles();

    void OnNationTouchUp(Pelma::BaseObject* button);
    void OnStartPressed();
    void OnBackPressed();

    std::string selectedNation;
    /// The nations' names.
    std::vector<std::string> pages;
    /// By nation, the string keys of the vehicle's "name" and "type".
    Pelma::YamlNode vehicleTexts;
    UIParallaxSelector* selector = nullptr; // owned by the control tree
};
