/*
 * Shows an explanatory text under the heading, with the garage's background art borrowed for as
 * long as the screen is up. WillAppear puts the art in and DidDisappear takes it out. The back
 * button and a tap on the background both end in OnBackgroundTap, which asks for the garage.
 */
#include "Classes/Hangar/XpTimerHelpScreen.h"

#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/Format/UITarvoFormat.h"
#include "Classes/Hangar/GarageScreen.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

using namespace Pelma;

XpTimerHelpScreen::XpTimerHelpScreen()
{
    backMessage = {this, &XpTimerHelpScreen::OnBackButtonPressed};
}

void XpTimerHelpScreen::LoadResources()
{
    // One layout serves every kind of device.
    UIYamlLoader::Load(this, "~res:/UI/Tablet/XpTimerHelpScreen.yaml");
    const ControlBinder ui(this);
    const Rect heading = ui.Get("HeaderLabel")->GetRect();
    const RefPtr<UIControl> text = UITarvoFormat(LocalizedString("#hangar:Info/Counter_x2/Descr"), "xp:XPIcon");
    // Directly under the heading and in line with its left edge: a heading at y 40 and 30 high
    // puts the text at y 70.
    text->SetPosition({heading.x, heading.y + heading.dy});
    ui.Get("Content")->AddControl(text);

    ui.Get("backButton")->AddEvent(EVENT_TOUCH_UP_INSIDE, backMessage);
    // The handler is on the picture's parent, because the picture is shared with other screens.
    ui.OnTap("background", {this, &XpTimerHelpScreen::OnBackgroundTap}, SOUND_BUTTON_CLOSE);
}

void XpTimerHelpScreen::UnloadResources()
{
    RemoveFromGroup();
    RemoveAllControls();
}

void XpTimerHelpScreen::WillAppear()
{
    auto* garage = Screens::Get<GarageScreen>(SCREEN_GARAGE);
    // Without a garage screen or its art, the background stays as the layout made it.
    if (UIControl* art = garage ? garage->GetHangarBackgroundArt() : nullptr)
    {
        // The art must not take the taps meant for the background control it lies in.
        art->SetInputEnabled(false);
        ControlBinder(this).Get("background")->AddControl(art);
    }
}

void XpTimerHelpScreen::DidDisappear()
{
    ControlBinder(this).Get("background")->RemoveAllControls();
}

// Plays the sound itself because OnBackgroundTap is silent: for a tap on the background, the sound
// was given to OnTap.
void XpTimerHelpScreen::OnBackButtonPressed()
{
    UISounds::TriggerSound(SOUND_BUTTON_CLOSE);
    OnBackgroundTap();
}

void XpTimerHelpScreen::OnBackgroundTap()
{
    RemoveFromGroup();
    ScreensFlow::Instance()->RequestToShowScreen(SCREEN_GARAGE);
}
