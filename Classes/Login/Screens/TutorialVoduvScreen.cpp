/*
 * Lets the player swipe or tap through nations and hands the chosen one to onNationChosen. The
 * nation's name ties it together: it names the button and the parallax page, keys vehicleTexts and
 * the description string, and is turned into an id at the end. LoadResources fills pages from the
 * layout and selects the first; after that a tap only scrolls the selector, and the selection
 * follows when the selector calls OnParallaxPageChanged.
 */
#include "Classes/Login/Screens/TutorialVoduvScreen.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

#include <algorithm>

using namespace Pelma;

namespace
{
template <class T = float>
T GetTuning(const std::string& name)
{
    return GameOptions::GetOptionValue<T>(TUTORIAL_TANK_SELECTION_GROUP, name);
}

// A key that the YAML does not have gives an empty text instead of a failed lookup.
std::wstring LocalizeIfPresent(const YamlNode& key)
{
    return key ? LocalizedString(key.AsString()) : L"";
}
} // namespace

TutorialVoduvScreen::TutorialVoduvScreen()
{
    backMessage = {this, &TutorialVoduvScreen::OnBackPressed};
}

void TutorialVoduvScreen::LoadResources()
{
    UIYamlLoader::Load(this, "~res:/UI/Screens/Login/Tutorial/TutorialVoduvScreen.yaml");
    vehicleTexts = YamlParser::Load("~res:/tutorialVoduvPerNation.yaml")["nationTankMap"];

    const ControlBinder ui(this);
    for (const RefPtr<UIControl>& button : ui.Get("Screen/Nations")->GetChildren())
    {
        button->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &TutorialVoduvScreen::OnNationTouchUp});
    }
    ui.OnTap("Screen/Footer/StartBtn", {this, &TutorialVoduvScreen::OnStartPressed}, SOUND_BUTTON_BATTLE);
    ui.Get("Screen/ButtonBack")->AddEvent(EVENT_TOUCH_UP_INSIDE, backMessage);

    selector = ui.Get<UIParallaxSelector>("TankContainer");
    SetUpSelector();
    // Selects directly, without the sound that a page change makes.
    if (!pages.empty())
    {
        SetSelectedNation(pages.front());
    }
}

void TutorialVoduvScreen::UnloadResources()
{
    RemoveFromGroup();
    RemoveAllControls();
    // SetUpSelector appends to the list, so a second load would otherwise hold each page twice.
    pages.clear();
}

void TutorialVoduvScreen::SetUpSelector()
{
    for (const RefPtr<UIControl>& page : ControlBinder(selector).Get("parMain")->GetChildren())
    {
        pages.push_back(page->GetName());
    }
    // One speed for each layer, in the order of the children, read from the option that bears the
    // layer's name.
    std::vector<float> speeds;
    for (const RefPtr<UIControl>& layer : selector->GetChildren())
    {
        speeds.push_back(GetTuning(layer->GetName()));
    }

    selector->InitParallax(speeds, GetTuning<std::string>("mainLayerName"), this);
    selector->SetLimits(GetTuning("mainLayerLimits"));
    selector->SetStiffness(GetTuning("mainLayerStiffness"));
    ScrollPagesWithInertiaModel& model = selector->GetPageModel();
    model.pageScrollTime = GetTuning("mainLayerScrollTime");
    model.flingVelocity = GetTuning("mainLayerMaxVelocity");
    model.flingScrollTime = GetTuning("mainLayerScrollTimeLeave");
}

void TutorialVoduvScreen::SetSelectedNation(const std::string& nation)
{
    selectedNation = nation;
    for (const RefPtr<UIControl>& button : ControlBinder(this).Get("Screen/Nations")->GetChildren())
    {
        // Compared by name, so selecting one nation also takes the mark off the others.
        ControlBinder(button.Get()).SetVisible("Selection", button->GetName() == nation);
    }
    UpdateSelectionTitles();
}

void TutorialVoduvScreen::UpdateSelectionTitles()
{
    const ControlBinder ui(this);
    const YamlNode& keys = vehicleTexts[selectedNation];
    ui.SetText("Screen/tankName", LocalizeIfPresent(keys["name"]));
    ui.SetText("Screen/tankDesc", StringFormat(LocalizedString("#select_tank:tank/type"), "vehicle type:%ls",
                                               LocalizeIfPresent(keys["type"])));
    ui.SetText("Screen/Footer/NationDescription",
               LocalizedString(Format("#select_tank:nation/%hs/descr", selectedNation)));
}

void TutorialVoduvScreen::OnNationTouchUp(BaseObject* button)
{
    // The position in pages is the page number: a button named like the third page scrolls to 2,
    // and one without a page scrolls to 0.
    const auto page = std::ranges::find(pages, static_cast<UIControl*>(button)->GetName());
    selector->ScrollToPage(page == pages.end() ? 0 : static_cast<int>(page - pages.begin()));
}

void TutorialVoduvScreen::OnParallaxPageChanged(int page)
{
    // Page numbers count the children of "parMain", the order in which SetUpSelector filled pages.
    SetSelectedNation(pages.at(page));
    UISounds::TriggerSound(SOUND_BUTTON_CHOOSE);
}

void TutorialVoduvScreen::OnStartPressed()
{
    AnalyticsBridge::Instance()->LogTutorialNationSelect(selectedNation);
    onNationChosen(Nations::NameToId(selectedNation));
}

void TutorialVoduvScreen::OnBackPressed()
{
    UISounds::Instance()->PlayButtonClose();
    // Offline there is no connection to end, so only the screen changes.
    if (ConnectionManager& connection = *ConnectionManager::Instance(); !connection.IsOffline())
    {
        connection.RequestDisconnect(ConnectionManager::REASON_USER_REQUEST);
    }
    RemoveFromGroup();
    ScreensFlow::Instance()->RequestToShowScreen(returnScreen);
}
