/*
 * Announces a squad mate by name and offers a way to the garage. Setup decides at the moment of
 * showing whether the notice still makes sense, and consumes it when the garage already shows the
 * squad or no teammate can be found. The control listens for the squad being disbanded from
 * construction to destruction, not just while it is on show, so that handler has to check first
 * whether there is anything to close.
 */
#include "Classes/Hangar/Notifications/UISquadCreatedNotification.h"

#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Hangar/GarageScreen.h"
#include "Classes/Hangar/Prebattle/ClientPrebattle.h"
#include "Classes/Hangar/Prebattle/PrebattleRecords.h"
#include "Classes/Hangar/UIHangarLayout.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"
#include "Classes/ScreenId.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UISquadCreatedNotification);

namespace
{
constexpr float kNameGap = 10;
constexpr float kNameIndent = 8;

// Gives 0 for null as well as for a control that is not a static text, so callers may pass the
// result of a lookup unchecked.
float TextWidth(const UIControl* control)
{
    const auto* text = dynamic_cast<const UIStaticText*>(control);
    return text ? text->GetTextSize().x : 0.0f;
}

/// The garage shows the squad itself on these views.
bool IsOnSquadView()
{
    if (Screens::GetCurrentId() != SCREEN_GARAGE)
    {
        return false;
    }
    const auto* garage = Screens::Get<GarageScreen>(SCREEN_GARAGE);
    // A garage without a layout counts as not showing the squad, so the notice is not held back.
    const UIHangarLayout* layout = garage ? garage->GetHangarLayout() : nullptr;
    return layout && (layout->GetCurrentLayout() == UIHangarLayout::LAYOUT_MAIN_HANGAR ||
                      layout->GetCurrentLayout() == UIHangarLayout::LAYOUT_TANK_INFO);
}
} // namespace

UISquadCreatedNotification::UISquadCreatedNotification(const Rect& rect)
    : UIHangarNotificationControl(rect)
{
    AccountSingleton::Instance()->GetPlayerEvents().AddEvent(PLAYER_EVENT_SQUAD_DISBANDED,
                                                             {this, &UISquadCreatedNotification::OnSquadDisbanded});
}

UISquadCreatedNotification::~UISquadCreatedNotification()
{
    // The subscription names this object and so must not outlive it. The account is checked for
    // here, while the constructor counts on it being there.
    if (AccountSingleton* account = AccountSingleton::Instance())
    {
        account->GetPlayerEvents().RemoveEvent(PLAYER_EVENT_SQUAD_DISBANDED,
                                               {this, &UISquadCreatedNotification::OnSquadDisbanded});
    }
}

void UISquadCreatedNotification::LoadFromYamlNodeCompleted()
{
    if (UIControl* button = FindByName("HangarButton"))
    {
        button->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &UISquadCreatedNotification::OnGoToHangar});
    }
    // Starts a full height above the parent's top edge: a panel 90 high sits at y = -90.
    SetPosition({position.x, -GetSize().y});
    if (UIControl* name = FindByName("PlayerName"))
    {
        name->SetPosition({TextWidth(name->GetParent()) + kNameGap, name->position.y});
    }
}

int UISquadCreatedNotification::Setup(HangarNotification* /*notification*/)
{
    if (IsOnSquadView())
    {
        return SETUP_CONSUMED;
    }
    const AccountGameLogic* logic = AccountSingleton::Instance()->GetAccountGameLogic();
    const ClientPrebattle* prebattle = logic ? logic->GetPrebattle() : nullptr;
    const PrbAccountInformation* teammate = prebattle ? prebattle->GetSquadTeamMate() : nullptr;
    // The squad can have changed between the notification being made and being shown, so the
    // teammate is read from the current prebattle and not from the notification.
    if (teammate == nullptr)
    {
        return SETUP_CONSUMED;
    }
    UIControl* label = FindByName("Text");
    if (auto* name = FindByName<UIStaticText>("PlayerName"))
    {
        // Account names are plain ASCII.
        name->SetText(std::wstring(teammate->name.begin(), teammate->name.end()));
        // Puts the name after the label's own text: a text 120 wide gives a distance of 128 from
        // the left.
        name->SetAnchorDistance(Anchor::Left, TextWidth(label) + kNameIndent);
    }
    if (label)
    {
        // Comes last, once the name's text and distance are both set.
        label->ApplyAlignSettingsForChildren();
    }
    return SETUP_SHOW;
}

void UISquadCreatedNotification::OnGoToHangar()
{
    // In the garage there is no screen to change, so the tap just closes the notice.
    if (Screens::GetCurrentId() != SCREEN_GARAGE)
    {
        if (UIScreen* current = Screens::Get(Screens::GetCurrentId()))
        {
            current->RemoveFromGroup();
        }
        ScreensFlow::Instance()->RequestToShowScreen(SCREEN_GARAGE);
    }
    Close();
}

void UISquadCreatedNotification::OnSquadDisbanded()
{
    // Without a parent the control is not on show and there is nothing to close.
    if (GetParent() != nullptr)
    {
        Close();
    }
}
