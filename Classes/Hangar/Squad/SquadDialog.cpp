/*
 * Ties the squad panel's controls to the current prebattle, which reports to the panel as its
 * delegate while the panel is shown. Pressing the ready button only sends a request behind a
 * loading overlay; the ready flag changes later, when the prebattle calls back with the player's
 * own state. Each such callback is handled as the player's or the teammate's, and then the hint
 * and the battle button are brought up to date. The selected tank arrives separately from the
 * garage and decides whether the button may be pressed. The layout has to be loaded first, because
 * that step fills the control pointers and cells that the other methods use.
 */
#include "Classes/Hangar/Squad/SquadDialog.h"

#include "Classes/Common/AccountProtocol/LockReason.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/Carousel/UIHangarVoduvListController.h"
#include "Classes/Hangar/Prebattle/ClientPrebattle.h"
#include "Classes/Hangar/Squad/SquadHint.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/Lobby/Hangar/HangarMainController.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Strings/UTF8Utils.h"
#include "Engine/UI/Controls/UIButton.h"

using namespace Pelma;

namespace
{
RefPtr<BaseObject> CreateSquadDialog()
{
    return MakeRef<SquadDialog>();
}
const ObjectRegistrator registrator("SquadDialog", CreateSquadDialog, typeid(SquadDialog));

constexpr Color kReadyColor{0.99f, 1, 1, 1};
constexpr Color kNotReadyColor{0.6f, 0.6f, 0.6f, 1};
constexpr Color kTextOnGreen{0.055f, 0.078f, 0.098f, 1};
constexpr int kStatusFrameNotReady = 5;
constexpr int kStatusFrameReady = 6;
// The disabled state is not in this mask, so frames and text colours set through it leave that
// look as the layout has it.
constexpr int kEnabledStates = UIControl::STATE_NORMAL | UIControl::STATE_PRESSED_OUTSIDE |
                               UIControl::STATE_PRESSED_INSIDE | UIControl::STATE_HOVER;

// The account singleton must exist whenever the panel runs, as the pointer is dereferenced
// unconditionally.
AccountSingleton& Hub()
{
    return *AccountSingleton::Instance();
}

// The delegate callbacks deliver both squad members through the same methods, and the database id
// tells them apart.
bool IsOwn(const PrbAccountInformation& player)
{
    return player.dbId == static_cast<int64>(Hub().GetDatabaseId());
}

/// Null for none, and for a vehicle that the definitions do not have.
const VehicleType* FindType(ItemCompactDescr vehicle)
{
    VehicleCache& definitions = *VehicleCache::Instance();
    // The list is asked first, and the full type is requested only for a vehicle found there.
    return definitions.GetVehicleList().FindTank(vehicle) ? definitions.GetVehicle(vehicle) : nullptr;
}

// Reduces the player's vehicle description to the item descriptor that FindType takes. A null
// player gives null, so callers can pass a missing teammate straight in.
const VehicleType* FindChosenType(const PrbAccountInformation* player)
{
    return player ? FindType(VehicleDescr::ExtractItemCompDescr(player->vehCompDescr)) : nullptr;
}

// Level 0 stands for no known vehicle, which SquadHint takes as nothing to compare.
int GetLevel(const VehicleType* type)
{
    return type ? type->tank->level : 0;
}

// True only for a tank that the inventory holds, that is neither in a battle nor queued, and that
// is not broken. With no tank, no account or no inventory entry, the lookup stays null and the
// answer is false.
bool CanGoToBattle(const HangarTank* tank)
{
    const AccountRepository* account = Hub().GetAccountRepository();
    const VehicleProperties* owned =
        tank && account ? account->GetInventoryData()->GetVehiclePropertyByCompDescr(tank->GetItemCompactDescr())
                        : nullptr;
    return owned && owned->lock != LOCK_REASON::ON_ARENA && owned->lock != LOCK_REASON::IN_QUEUE && !tank->IsBroken();
}
} // namespace

SquadDialog::SquadDialog(const Rect& rect)
    : UIControl(rect)
{
}

SquadDialog::~SquadDialog()
{
    // The panel can be destroyed without having been hidden, and the prebattle must not keep a
    // pointer to it as delegate.
    LeavePrebattle();
}

void SquadDialog::LoadFromYamlNodeCompleted()
{
    const ControlBinder ui(this);
    playerControl = ui.Get("Player");
    teammateControl = ui.Get("Teammate");
    readyButton = ui.Get<UIButton>("ReadyButton");
    hintText = ui.Get<UIStaticText>("HintText");
    playerCell.emplace(playerControl, "Name", "Icon", "Class", "Level", "Eliteness");
    teammateCell.emplace(teammateControl, "Name", "Icon", "Class", "Level", "");
    // Both cells start out empty; the tank selection fills the first and the teammate's reported
    // state the second.
    for (TankCellFormatter* cell : {&*playerCell, &*teammateCell})
    {
        cell->SetupNationControl("Nation", TankCellFormatter::kFirstNationFrame);
        cell->FormatTankCell(nullptr, false);
    }
    readyButton->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &SquadDialog::OnReadyButtonPressed});
}

void SquadDialog::SetControllers(HangarMainController* main, UIHangarVoduvListController* vehicleCarousel)
{
    mainController = main;
    voduvListController = vehicleCarousel;
}

void SquadDialog::OnShow()
{
    ControlBinder(playerControl).SetText("PlayerName", UTF8Utils::EncodeToWideString(Hub().GetPlayerName()));
    // Clearing first keeps a second OnShow without an OnHide between from subscribing twice.
    subscriptions.Clear();
    subscriptions.Add(&Hub().GetPlayerEvents(), PLAYER_EVENT_PREBATTLE_JOINED, {this, &SquadDialog::OnPrebattleJoined});
    // The squad may have been joined before the panel was shown, in which case the event has
    // already passed.
    OnPrebattleJoined();
}

void SquadDialog::OnHide()
{
    // The carousel is held weakly and may be gone by now. If it is still there, these two lines
    // undo what ShowTeammateState and ShowOwnState set on it.
    if (UIHangarVoduvListController* vehicles = voduvListController.Get())
    {
        vehicles->squadLevel = 0;
        vehicles->SetSelectedForSquad(ItemCompactDescr::INVALID_VALUE);
    }
    LeavePrebattle();
}

void SquadDialog::OnPrebattleJoined()
{
    // With no prebattle yet there is nothing to attach to; the subscription made in OnShow calls
    // this again once one is joined.
    if (ClientPrebattle* prebattle = ClientPrebattle::GetCurrent())
    {
        prebattle->SetDelegate(this);
    }
}

void SquadDialog::LeavePrebattle()
{
    subscriptions.Clear();
    // The panel of a garage that has been loaded since may have taken over.
    if (ClientPrebattle* prebattle = ClientPrebattle::GetCurrent(); prebattle && prebattle->GetDelegate() == this)
    {
        prebattle->SetDelegate(nullptr);
    }
}

// Combines the own flag, as last reported, with the teammate's state read at the moment of the
// call. No teammate means not ready.
bool SquadDialog::ArePlayersReady() const
{
    const PrbAccountInformation* teammate = ClientPrebattle::GetCurrentTeamMate();
    return isPlayerReady && teammate && teammate->IsReady();
}

// Works as a toggle on the reported state. A ready player withdraws; otherwise the ammunition
// question comes first and receives SendReady as its continuation. When that call returns false,
// SendReady runs at once. The flag itself is not touched here.
void SquadDialog::OnReadyButtonPressed()
{
    AccountGameLogic* logic = Hub().GetAccountGameLogic();
    HangarMainController* main = mainController.Get();
    if (!logic || !main)
    {
        return;
    }
    if (isPlayerReady)
    {
        UISounds::TriggerSound(SOUND_BUTTON_CANCEL);
        main->ShowLoadingControl();
        logic->PrebattleNotReady(ClientPrebattle::MEMBER_NOT_READY, {this, &SquadDialog::OnStatusSent});
    }
    else if (!main->ShowIncompleteAmmoDialogIfNeeded("SQUAD_DIALOG_READY", {this, &SquadDialog::SendReady}))
    {
        SendReady();
    }
}

void SquadDialog::SendReady()
{
    // The squad or the vehicle may have gone while the player was being asked.
    if (ClientPrebattle::GetCurrentTeamMate() && selectedTank && mainController.Get())
    {
        UISounds::TriggerSound(SOUND_BUTTON_OK);
        mainController.Get()->ShowLoadingControl();
        // The request names the vehicle by its inventory id, whereas the cells and the hint look
        // it up by compact descriptor.
        Hub().GetAccountGameLogic()->PrebattleReady(static_cast<int32>(selectedTank->GetVehicleInventoryID()),
                                                    {this, &SquadDialog::OnStatusSent});
    }
}

void SquadDialog::OnStatusSent(BaseObject* /*caller*/, void* /*userData*/, void* response)
{
    // After a success the overlay stays until the new state comes, which a panel that has been hidden never hears.
    const bool isStateAwaited =
        static_cast<const CommandResponse*>(response)->result == 0 && ClientPrebattle::GetCurrentTeamMate();
    // A result of 0 with a teammate present leaves the overlay for ShowOwnState to hide. Any other
    // result, or a teammate who has left, hides it here.
    if (!isStateAwaited && mainController.Get())
    {
        mainController.Get()->HideLoadingControl();
    }
}

void SquadDialog::OnTankSelected(HangarTank* tank)
{
    selectedTank = tank;
    const ItemCompactDescr vehicle = tank ? tank->GetItemCompactDescr() : ItemCompactDescr::INVALID_VALUE;
    playerCell->FormatTankCell(FindType(vehicle), UIHangarHelpers::IsEliteVehicle(vehicle));
    // The button depends on the tank's lock and damage, so it is checked again even if the same
    // tank is passed.
    UpdateReadyButton();
}

// Sets just the teammate's name, since OnShow has written the player's own. The rest goes through
// the same path as a change of state.
void SquadDialog::OnPlayerAdded(const PrbAccountInformation* player)
{
    if (!IsOwn(*player))
    {
        ControlBinder(teammateControl).SetText("PlayerName", UTF8Utils::EncodeToWideString(player->name));
    }
    OnPlayerStateChanged(player);
}

void SquadDialog::OnPlayerStateChanged(const PrbAccountInformation* player)
{
    // The Show methods and the last line below dereference both weak pointers without checking,
    // and rely on this test.
    if (!mainController.Get() || !voduvListController.Get())
    {
        return;
    }
    IsOwn(*player) ? ShowOwnState(*player) : ShowTeammateState(*player);
    // This has to follow ShowOwnState, which updates the ready flag that the hint reads.
    UpdateHint();
    mainController.Get()->UpdateBattleButtonVisibility();
}

// The one place that writes isPlayerReady. It also ends the overlay that a request from the ready
// button opened.
void SquadDialog::ShowOwnState(const PrbAccountInformation& player)
{
    isPlayerReady = player.HasReadyBit();
    mainController.Get()->HideLoadingControl();
    voduvListController.Get()->SetSelectedForSquad(
        isPlayerReady ? VehicleDescr::ExtractItemCompDescr(player.vehCompDescr) : ItemCompactDescr::INVALID_VALUE);
    // The flag serves as the frame index: 0 for not ready, 1 for ready.
    ControlBinder(playerControl).Get("StatusLine")->SetSpriteFrame(isPlayerReady);
    UpdateReadyButton();
}

// The label names the action that a press would take, not the present state: a ready player sees
// the cancel text on grey.
void SquadDialog::UpdateReadyButton()
{
    readyButton->SetText(LocalizedString(isPlayerReady ? "SQUAD_DIALOG_CANCEL" : "SQUAD_DIALOG_READY"));
    readyButton->SetStateFrame(kEnabledStates, isPlayerReady ? UIHangarHelpers::BUTTON_SMALL_FRAME_GREY
                                                             : UIHangarHelpers::BUTTON_SMALL_FRAME_GREEN);
    readyButton->SetStateTextColor(kEnabledStates, isPlayerReady ? kReadyColor : kTextOnGreen);
    // A ready player can always cancel, whatever has happened to the tank. The battle check limits
    // only the step to ready, so a queued tank disables the button for a player who is not ready.
    readyButton->SetDisabled(!isPlayerReady && !CanGoToBattle(selectedTank.Get()));
}

void SquadDialog::ShowTeammateState(const PrbAccountInformation& teammate)
{
    const ControlBinder ui(this);
    const bool isReady = teammate.IsReady();
    auto* status = ui.Get<UIStaticText>("TeammateStatus");
    const char* notReadyKey = teammate.IsOffline() ? "SQUAD_DIALOG_OFFLINE" : "SQUAD_DIALOG_NOT_READY";
    status->SetText(LocalizedString(isReady ? "SQUAD_DIALOG_READY" : notReadyKey));
    status->SetTextColor(isReady ? kReadyColor : kNotReadyColor);
    status->SetSpriteFrame(isReady ? kStatusFrameReady : kStatusFrameNotReady);
    ControlBinder(teammateControl).Get("StatusLine")->SetSpriteFrame(isReady);

    // The teammate's vehicle is shown only once they are ready. A ready teammate with a level 7
    // vehicle gives the carousel a squadLevel of 7; on cancelling, the cell empties and the level
    // returns to 0.
    const VehicleType* vehicle = isReady ? FindChosenType(&teammate) : nullptr;
    teammateCell->FormatTankCell(vehicle, false);
    voduvListController.Get()->squadLevel = GetLevel(vehicle);
    // Comes after the level is set, so that the carousel refreshes with the new value.
    voduvListController.Get()->Refresh();
}

void SquadDialog::UpdateHint()
{
    const PrbAccountInformation* teammate = ClientPrebattle::GetCurrentTeamMate();
    const VehicleType* ownVehicle = selectedTank ? FindType(selectedTank->GetItemCompactDescr()) : nullptr;
    // The teammate's level is passed even while they are not ready, because the hint may list
    // levels to match it. Testing teammate first also keeps GetCurrent from being dereferenced
    // when there is no squad.
    const SquadHint hint = SquadHint::For({isPlayerReady, GetLevel(ownVehicle)},
                                          {teammate && teammate->IsReady(), GetLevel(FindChosenType(teammate))},
                                          teammate && ClientPrebattle::GetCurrent()->IsPlayerCreator());

    hintText->SetText(hint.text);
    hintText->SetTextColor(hint.textColor);
    ControlBinder(this).Get("SquadStatus")->GetBackground()->SetColor(hint.backgroundColor);
}
