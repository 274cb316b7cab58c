/*
 * Shows a crew progress message with two footer buttons whose wording and effect depend on the
 * screen beneath. SetupButtonCallbacks binds the buttons once the layout has loaded, CopyDataFrom
 * binds them again on a copy, and WillAppear words them. Each handler may first ask ScreensFlow
 * for another screen, then ends in Close, which detaches the dialog and sends closeMessage. The
 * screen id is read anew in WillAppear and in the handlers, so the cases there have to agree for a
 * button to do what it says.
 */
#include "Classes/Hangar/Crew/UICrewProgressAchievementDialog.h"

#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/SoundId.h"
#include "Classes/Hangar/Crew/ConfiguredSkill.h"
#include "Classes/Hangar/Crew/UISkillControls.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Screens/UIScreenManager.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UICrewProgressAchievementDialog);
PELMA_REGISTER_CLASS(UISkillTrainedDialog);

namespace
{
// Flags of 0 leave out the progress bar, the experience figures and the status. The layout comes
// last because the summary and the text both decide the panel's height. A null control, or one of
// another type, is passed over.
void DescribeOnPanel(UIControl* control, const ConfiguredSkill& skill)
{
    if (auto* panel = dynamic_cast<UISkillPanelWithText*>(control))
    {
        panel->SetSkillDescription(skill, 0);
        panel->SetText(skill.GetEffectDescr());
        panel->UpdateLayout();
    }
}
} // namespace

void UICrewProgressAchievementDialog::SetLabelTop(const std::wstring& text)
{
    ControlBinder(this).Get<UIStaticText>("labelTop")->SetText(text);
}

void UICrewProgressAchievementDialog::SetTip(const std::wstring& text)
{
    if (auto* tip = ControlBinder(this).Find<UIStaticText>("Content/Tip"))
    {
        tip->SetText(text, {0, -1});
    }
}

void UICrewProgressAchievementDialog::SetLabelBottom(const std::wstring& text)
{
    ControlBinder(this).Get<UIStaticText>("labelBottom")->SetText(text, {0, -1});
}

// WillAppear tests whether this panel exists, not whether a skill was set here, so a layout that
// lacks the panel gets the wording for nothing left to learn.
void UICrewProgressAchievementDialog::SetRecommendedSkill(const ConfiguredSkill& skill)
{
    DescribeOnPanel(ControlBinder(this).Find("Content/RecommendedSkill"), skill);
}

void UICrewProgressAchievementDialog::SetCloseMessage(const Message& message)
{
    closeMessage = message;
}

void UICrewProgressAchievementDialog::SetupButtonCallbacks()
{
    const ControlBinder ui(this);
    ui.OnTap("Footer/BtnSelectSkill", {this, &UICrewProgressAchievementDialog::OnSelectSkill}, SOUND_BUTTON_OPEN);
    ui.OnTap("Footer/BtnRecommendedSkill", {this, &UICrewProgressAchievementDialog::OnRecommendedSkill},
             SOUND_BUTTON_CLOSE);
}

void UICrewProgressAchievementDialog::LoadFromYamlNodeCompleted()
{
    UIControl::LoadFromYamlNodeCompleted();
    SetupButtonCallbacks();
}

void UICrewProgressAchievementDialog::WillAppear()
{
    UIControl::WillAppear();
    if (!UIScreenManager::Instance())
    {
        return;
    }
    const ControlBinder ui(this);
    const int32_t screen = UIScreenManager::Instance()->GetScreenId();
    // A recommended skill means the crews still have something to learn, and so a skill to choose.
    const bool toLearn = ui.Find("Content/RecommendedSkill") != nullptr;
    // This wording stands for screens other than the garage, and for the crew screen with nothing
    // to learn. On the garage with a recommended skill the buttons read selectSkill and keepSkill;
    // without one, toCrew and close.
    const char* select = "#crew:dialog/close";
    if (screen == SCREEN_GARAGE)
    {
        select = toLearn ? "#crew:dialog/selectSkill" : "#crew:dialog/toCrew";
    }
    else if (screen == SCREEN_CREW && toLearn)
    {
        // Closing uncovers the skills page, where the choice is made.
        select = "#crew:dialog/selectSkill";
    }
    const char* keep = toLearn ? "#crew:dialog/keepSkill" : "#crew:dialog/close";
    if (screen == SCREEN_CREW)
    {
        keep = "#crew:dialog/toGarage";
    }
    ui.SetText("Footer/BtnSelectSkill", LocalizedString(select));
    ui.SetText("Footer/BtnRecommendedSkill", LocalizedString(keep));
}

void UICrewProgressAchievementDialog::CopyDataFrom(UIControl* source)
{
    UIControl::CopyDataFrom(source);
    // The sounds came over with the copy; the handlers, which drove the original, did not.
    const ControlBinder ui(this);
    ui.Get("Footer/BtnSelectSkill")
        ->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &UICrewProgressAchievementDialog::OnSelectSkill});
    ui.Get("Footer/BtnRecommendedSkill")
        ->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &UICrewProgressAchievementDialog::OnRecommendedSkill});
}

// On a screen other than the garage this only closes the dialog.
void UICrewProgressAchievementDialog::OnSelectSkill(BaseObject* /*caller*/, void* /*userData*/, void* /*callerData*/)
{
    if (UIScreenManager::Instance()->GetScreenId() == SCREEN_GARAGE)
    {
        if (UIScreen* crew = Screens::Get(SCREEN_CREW))
        {
            // The group and the screen to go back to are set before the request, so the crew
            // screen already has them when it is shown.
            crew->AddToGroup(SCREEN_GROUP_HANGAR);
            if (auto* lobby = dynamic_cast<LobbyBaseScreen*>(crew))
            {
                lobby->SetPrevScreenId(SCREEN_GARAGE);
            }
            ScreensFlow::Instance()->RequestToShowScreen(SCREEN_CREW);
        }
    }
    Close();
}

void UICrewProgressAchievementDialog::OnRecommendedSkill(BaseObject* /*caller*/, void* /*userData*/,
                                                         void* /*callerData*/)
{
    // Leaving the crew screen undoes the group membership that OnSelectSkill may have given it; on
    // other screens the button only closes.
    if (UIScreenManager::Instance()->GetScreenId() == SCREEN_CREW)
    {
        if (UIScreen* crew = Screens::Get(SCREEN_CREW))
        {
            crew->RemoveFromGroup();
        }
        ScreensFlow::Instance()->RequestToShowScreen(SCREEN_GARAGE);
    }
    Close();
}

void UICrewProgressAchievementDialog::Close()
{
    // Leaving the parent may drop the last reference, and the message must still go out from a living dialog.
    const RefPtr<UICrewProgressAchievementDialog> keepAlive(this);
    RemoveFromParent();
    if (!closeMessage.IsEmpty())
    {
        // The call runs on a copy, so a receiver that sets another close message does not change
        // the one being sent.
        const Message message = closeMessage;
        message(this);
    }
}

void UISkillTrainedDialog::SetTrainedSkill(const ConfiguredSkill& skill)
{
    DescribeOnPanel(ControlBinder(this).Get("Content/TrainedSkill"), skill);
}
