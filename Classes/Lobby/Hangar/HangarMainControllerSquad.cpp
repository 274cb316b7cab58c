// The main view while the player is in a squad.
#include "Classes/Framework/DeviceKind.h"
#include "Classes/Hangar/Prebattle/ClientPrebattle.h"
#include "Classes/Hangar/Squad/SquadDialog.h"
#include "Classes/Lobby/Hangar/HangarMainController.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Dialogs/WarningDialog.h"
#include "Classes/UICommon/Layout/LinearLayout.h"
#include "Classes/UICommon/Layout/UILayoutControl.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Strings/UTF8Utils.h"

using namespace Pelma;

namespace
{
// Between the battle button's row and the squad panel.
constexpr float kSquadGapOnPhone = 2.0f;
constexpr float kSquadGapOnTablet = 20.0f;

constexpr float kCornerSpacing = 8.0f;
} // namespace

// Must run before ShowSquad, which uses the `cancelSquadButton` found here without a test for
// null.
void HangarMainController::ConfigureSquadControls(UIControl* topPanel)
{
    SquadDialog* squad = GetSquadDialog();
    // Every kind of device other than a phone gets the tablet's gap.
    const float gap = GetDeviceKind() == eTarvoDevice::Phone ? kSquadGapOnPhone : kSquadGapOnTablet;
    // Only the height on the screen changes; x is kept. With the top panel at y 10 and 60 high,
    // the squad panel goes to 72 on a phone and 90 elsewhere.
    squad->SetPosition({squad->GetPosition().x, topPanel->GetPosition(true).y + topPanel->GetSize().y + gap});
    squad->SetControllers(this, carousel.Get());

    auto* corner = ControlBinder(topPanel).Get<UILayoutControl>("squadDisbandBonusTimerContainer");
    auto row = std::make_unique<LinearLayout>(LinearLayout::DIRECTION_HORIZONTAL, LinearLayout::RESIZE_SELF,
                                              LinearLayout::RESIZE_NOTHING, LinearLayout::ALIGN_END,
                                              LinearLayout::ALIGN_START);
    row->spacing = kCornerSpacing;
    // The corner takes ownership and `row` is empty afterwards, so its settings have to be made
    // before this.
    corner->SetLayout(std::move(row));
    cancelSquadButton = ControlBinder(corner).Get("cancelSquadButton");
}

// The panel's visibility is the only record of being in a squad. The battle button's state, the
// ammunition warning and the choice of queue request all rest on it.
bool HangarMainController::IsInSquad() const
{
    return GetSquadDialog()->GetVisible();
}

void HangarMainController::ShowSquad(bool shown)
{
    // The panel must be switched first, because UpdateBattleButtonVisibility at the end asks
    // IsInSquad.
    shown ? GetSquadDialog()->OnShow() : GetSquadDialog()->OnHide();
    SetupControlVisibility(shown ? SETUP_ADD : SETUP_REMOVE, CONTROLS_SQUAD);
    cancelSquadButton->SetVisible(shown);
    // The row is laid out again after the button has appeared or gone, so that its neighbours are
    // placed to match.
    cancelSquadButton->GetParent()->UpdateLayout();
    UpdateBattleButtonVisibility();
}

void HangarMainController::OnSquadDisbandPressed()
{
    const PrbAccountInformation* mate = ClientPrebattle::GetCurrentTeamMate();
    // Without a team mate there is no name to put in the question, so nothing is asked.
    if (!mate)
    {
        return;
    }
    const auto dialog = MakeRef<WarningDialog>(GetScreen()->GetRect(), false, "WarningDialogWithoutCaption");
    dialog->SetDialogText(
        Format(LocalizedString("SQUAD_DISBAND_DIALOG_TEXT"), UTF8Utils::EncodeToWideString(mate->name)));
    dialog->SetOkText(LocalizedString("SQUAD_DISBAND_CONFIRM"));
    dialog->SetCancelText(LocalizedString("SQUAD_DISBAND_CANCEL"));
    // Only the OK button has a message; cancelling leaves the squad as it is.
    dialog->SetOkMessage({this, &HangarMainController::DisbandSquad});
    dialog->Show(GetScreen());
}

void HangarMainController::DisbandSquad()
{
    // The squad may have ended while the player was being asked.
    if (ClientPrebattle::GetCurrent())
    {
        // PrebattleLeaveCallback takes the overlay down whatever the answer was. The squad's
        // controls are not touched here: that is left to OnSquadDisbanded.
        ShowLoadingControl();
        AccountSingleton::Instance()->GetAccountGameLogic()->PrebattleLeave(
            {this, &HangarMainController::PrebattleLeaveCallback});
    }
}
