// From the battle button to the queue.
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Prebattle/ClientPrebattle.h"
#include "Classes/Hangar/Squad/SquadDialog.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Tutorial/Overlay/UIHangarTutorialLayer.h"
#include "Classes/Hangar/UIHangarLayout.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/Lobby/Hangar/Fragments/HangarBattleButtonFragment.h"
#include "Classes/Lobby/Hangar/HangarMainController.h"
#include "Classes/Lobby/Hangar/RepairVehicleWorkflow.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Inventory/InventoryRequester.h"
#include "Classes/NQ/Account/Inventory/VehicleProperties.h"
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"
#include "Classes/NQ/JoinFailure.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/UICommon/Dialogs/ChoiceDialog.h"
#include "Classes/UICommon/Dialogs/ErrorDialog.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

using namespace Pelma;

namespace
{
constexpr int32 kRandomBattleType = 2;

// The inventory screen's tabs.
constexpr int kEquipmentTab = 0;
constexpr int kAmmoTab = 1;

// `response` must point to a CommandResponse and must not be null: the cast is unchecked. The
// enqueue failure callbacks receive a single byte instead, so their pointer must not come here.
bool Succeeded(const void* response)
{
    return static_cast<const CommandResponse*>(response)->result == AccountResults::RES_SUCCESS;
}

/// The vehicle is set to buy its equipment by itself, and has not been able to.
bool AwaitsEquipment(const HangarTank& tank)
{
    // With the AUTO_EQUIP bit clear this is false however little equipment the vehicle carries, so
    // switching that setting off also stops the warning about equipment.
    return !tank.HasFullEquipmentsLayout() && (tank.GetSettings() & VehicleProperties::AUTO_EQUIP) != 0;
}

/// A developer can ask for a map; for everyone else it is that of the "Random" entry.
int32 GetChosenMapId()
{
    const MapsList& maps = *MapsList::Instance();
    const std::string name = GameOptions::Instance()->GetSelectedComboString({MAP_SELECTOR, GENERAL_GROUP});
    // 0 is a usable index, so only a negative one falls back to the default entry: -1 gives the id
    // of DEFAULT_MAP_INDEX, 3 the id of entry 3.
    const int index = maps.GetMapIndexByLocalName(name);
    return maps.GetMapId(index < 0 ? MapsList::DEFAULT_MAP_INDEX : index);
}
} // namespace

// The order of the tests decides what is shown: a broken vehicle that is also locked gets the
// disabled battle button, not the repair one. `tank` is tested again for null because in a squad
// CanStartBattle does not look at the vehicle.
void HangarMainController::UpdateBattleButtonVisibility()
{
    const HangarTank* tank = vehicles->GetSelectedTank();
    if (!CanStartBattle())
    {
        battleButton->SetBattleRepairButton(HangarBattleButtonFragment::BATTLE_DISABLED);
        return;
    }
    if (tank && tank->IsBroken())
    {
        battleButton->SetBattleRepairButton(HangarBattleButtonFragment::REPAIR, tank->GetRepairCost());
        return;
    }
    battleButton->SetBattleRepairButton(HangarBattleButtonFragment::BATTLE_ENABLED);
}

bool HangarMainController::CanStartBattle() const
{
    // In a squad the selected vehicle plays no part: all depends on the players being ready and on
    // this player having created the squad. A prebattle without a visible squad falls through to
    // the vehicle's own tests, so the button stays usable and OnBattleButtonPressed can leave that
    // prebattle first.
    if (const ClientPrebattle* prebattle = ClientPrebattle::GetCurrent(); prebattle && IsInSquad())
    {
        return GetSquadDialog()->ArePlayersReady() && prebattle->IsPlayerCreator();
    }
    const HangarTank* tank = vehicles->GetSelectedTank();
    return tank && tank->GetDescriptor() && !tank->GetBigIconPath().IsEmpty() &&
           !vehicles->IsTankLocked(vehicles->GetSelectedIndex());
}

void HangarMainController::OnBattleButtonPressed()
{
    // Two cases go straight on: no prebattle at all, or a squad that will enter battle together.
    // Otherwise the press is finished in OnPrebattleLeft, once the answer to the leave request is
    // in.
    if (!ClientPrebattle::GetCurrent() || IsInSquad())
    {
        HandleBattleButton();
        return;
    }
    // A squad that nobody has joined would keep the player out of the queue.
    ShowLoadingControl();
    AccountSingleton::Instance()->GetAccountGameLogic()->PrebattleLeave({this, &HangarMainController::OnPrebattleLeft});
}

void HangarMainController::OnPrebattleLeft(BaseObject* /*caller*/, void* /*userData*/, void* response)
{
    // The overlay goes first because HandleBattleButton may open a dialog, or reach
    // EnqueueInRandom, which puts up an overlay of its own. If leaving failed, the press ends
    // here.
    HideLoadingControl();
    if (Succeeded(response))
    {
        HandleBattleButton();
    }
}

// Queues at once only when no warning was shown. Otherwise it returns with the dialog open, and
// the dialog's battle button reaches EnqueueInRandom later through OnAmmoDialogBattle.
void HangarMainController::HandleBattleButton()
{
    tutorial->HandleAction(ACTION_BATTLE_BUTTON);
    // The members of a squad were warned when they declared themselves ready.
    if (IsInSquad() || !ShowIncompleteAmmoDialogIfNeeded("BATTLE", {this, &HangarMainController::OnAmmoDialogBattle}))
    {
        EnqueueInRandom();
    }
}

bool HangarMainController::ShowIncompleteAmmoDialogIfNeeded(const std::string& battleTextKey,
                                                            const Message& battleMessage)
{
    const HangarTank* tank = vehicles->GetSelectedTank();
    // Ammunition takes precedence. A vehicle short of both shells and equipment gets the
    // ammunition text and tab, and its battle button sends `battleMessage` directly, leaving the
    // AUTO_EQUIP setting alone.
    const bool lacksAmmo = tank && !tank->HasEnoughAmmoForBattle();
    if (!tank || !(lacksAmmo || AwaitsEquipment(*tank)))
    {
        return false;
    }

    const auto dialog = MakeRef<ChoiceDialog>(GetScreen()->GetRect());
    dialog->SetText(LocalizedString(lacksAmmo ? "PARTIAL_AMMO" : "#garage_screen:PartialEquipment"));
    dialog->SetPositiveButtonText("Resupply");
    dialog->SetNegativeButtonText(battleTextKey);
    // The tab number travels inside the message's data pointer and is unpacked with
    // FromMessageData<int> in OnAmmoDialogResupply. Both ends must use the same type.
    dialog->positiveMessage = {this, &HangarMainController::OnAmmoDialogResupply,
                               ToMessageData(lacksAmmo ? kAmmoTab : kEquipmentTab)};
    // When only equipment is missing, going on first takes a detour that switches automatic
    // resupply off. The lambda holds its own copy of `battleMessage` because the button is pressed
    // long after this call has returned, when the caller's temporary is gone.
    dialog->negativeMessage =
        lacksAmmo ? battleMessage : Message(this, [this, battleMessage] { OnEquipmentNoResupply(battleMessage); });
    dialog->cancelMessage = {this, &HangarMainController::OnAmmoDialogCancel};
    dialog->Show(GetScreen());

    // The dialog has just been added to the screen, so the tutorial's layer is raised above it
    // again. It can be brought to the front only among the screen's own children, hence the test
    // of its parent.
    if (UIControl* layer = tutorial->GetUILayer(); layer->GetParent() == GetScreen())
    {
        GetScreen()->BringChildFront(layer);
    }
    tutorial->HandleAction(ACTION_AMMO_DIALOG_SHOWN);
    UISounds::Instance()->PlayButtonOpen();
    return true;
}

void HangarMainController::OnAmmoDialogResupply(BaseObject* /*caller*/, void* tab, void* /*callerData*/)
{
    ShowInventory(FromMessageData<int>(tab));
    UISounds::Instance()->PlayButtonOpen();
    tutorial->HandleAction(ACTION_AMMO_DIALOG_RESUPPLY);
}

void HangarMainController::OnAmmoDialogBattle()
{
    tutorial->HandleAction(ACTION_AMMO_DIALOG_CLOSED);
    EnqueueInRandom();
}

void HangarMainController::OnAmmoDialogCancel()
{
    // The tutorial hears that the dialog was closed only if the main view is still the current
    // layout.
    if (GetLayout()->GetCurrentLayout() == UIHangarLayout::LAYOUT_MAIN_HANGAR)
    {
        tutorial->HandleAction(ACTION_AMMO_DIALOG_CLOSED);
    }
}

void HangarMainController::OnEquipmentNoResupply(const Message& battleMessage)
{
    // The message carries no vehicle, so the selection is looked up again: it is the vehicle
    // selected now whose setting is changed.
    const HangarTank* tank = vehicles->GetSelectedTank();
    if (!tank || !AwaitsEquipment(*tank))
    {
        return;
    }
    // With automatic resupply off, the player is not asked again. The battle goes ahead even if that is refused.
    ShowLoadingControl();
    GetHangarContext()->GetAccountRepository()->GetInventoryRequester()->ChangeVehicleSetting(
        static_cast<int32>(tank->GetVehicleInventoryID()), VehicleProperties::AUTO_EQUIP, false,
        {this, &HangarMainController::OnEquipmentNoResupplyFlagChanged, battleMessage});
}

void HangarMainController::OnEquipmentNoResupplyFlagChanged(const Message& battleMessage)
{
    // This must come before the message is sent: the message can lead to EnqueueInRandom, whose
    // own overlay would otherwise be taken down at once.
    HideLoadingControl();
    battleMessage(this);
}

void HangarMainController::EnqueueInRandom()
{
    // The connection, or the vehicle, may have gone while a dialog was open.
    AccountGameLogic* logic = AccountSingleton::Instance()->GetAccountGameLogic();
    const HangarTank* tank = vehicles->GetSelectedTank();
    if (!logic || !tank)
    {
        return;
    }

    ShowLoadingControl();
    CancelOnlineStatsUpdate();
    if (IsInSquad())
    {
        // The squad is queued as a team, so no vehicle or map is passed here. TeamReadyCallback
        // takes the overlay down if the request fails.
        logic->PrebattleTeamReady(ClientPrebattle::SQUAD_TEAM, false, {this, &HangarMainController::TeamReadyCallback});
    }
    else
    {
        // This request is given no callback. The overlay put up above is taken down by
        // OnEnqueuedRandom or OnEnqueueRandomFailure.
        logic->EnqueueInRandom(static_cast<int32>(tank->GetVehicleInventoryID()), kRandomBattleType, GetChosenMapId());
    }
    UISounds::Instance()->PlayButtonBattle(battleButton->GetBattleButton());
}

void HangarMainController::TeamReadyCallback(BaseObject* /*caller*/, void* /*userData*/, void* response)
{
    // After a success the overlay stays until the squad is in the queue.
    if (!Succeeded(response))
    {
        HideLoadingControl();
    }
}

void HangarMainController::OnEnqueueRandomFailure(BaseObject* /*caller*/, void* /*userData*/, void* errorCode)
{
    HideLoadingControl();
    // `errorCode` points to a single byte. Reading it as an int would run past it; as an unsigned
    // byte, 0xFF arrives as 255 and not as -1.
    ShowJoinFailure(*static_cast<const std::uint8_t*>(errorCode));
}

void HangarMainController::OnTutorialEnqueueFailure(BaseObject* /*caller*/, void* /*userData*/, void* errorCode)
{
    ShowJoinFailure(*static_cast<const std::uint8_t*>(errorCode));
}

void HangarMainController::ShowJoinFailure(int errorCode)
{
    const auto dialog = MakeRef<ErrorDialog>(GetScreen()->GetRect());
    dialog->SetDialogText(LocalizedString(JOIN_FAILURE::GetTextKey(errorCode)));
    dialog->Show(GetScreen());
}

void HangarMainController::OnRepairButtonPressed()
{
    // The button got its look from an earlier UpdateBattleButtonVisibility, so the vehicle is
    // tested again. With none selected, or one that is already repaired, the press does nothing.
    if (const HangarTank* tank = vehicles->GetSelectedTank(); tank && tank->IsBroken())
    {
        repairWorkflow->RepairVehicle(tank, {});
    }
}
