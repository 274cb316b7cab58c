/*
 * Drives the crew page as a shell around a stack of controllers. Loading copies the account's crew
 * data, subscribes to its changes and then pushes the first page, chosen from waiting experience,
 * earlier visits and mastery. The avatar copy is refreshed before the active controller hears of a
 * change, whereas mastery is read straight from the inventory on each call. Appearing and
 * disappearing report to analytics and the tutorial.
 */
#include "Classes/Hangar/Crew/CrewScreen.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Hangar/Crew/CrewHelpers.h"
#include "Classes/Hangar/Crew/Distribution/CrewXpDistributionController.h"
#include "Classes/Hangar/Crew/Mastery/CrewMasteryController.h"
#include "Classes/Hangar/Crew/Skills/CrewSkillsController.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/SessionContext.h"

using namespace Pelma;

namespace
{
const InventoryData* Inventory(const HangarContext* context)
{
    const AccountRepository* account = context ? context->GetAccountRepository() : nullptr;
    return account ? account->GetInventoryData() : nullptr;
}
} // namespace

CrewScreen::CrewScreen() = default;

CrewScreen::~CrewScreen() = default;

int32_t CrewScreen::GetCurrentVehicleMastery() const
{
    const HangarContext* context = GetHangarContext();
    const HangarTank* tank = context ? context->GetHangarTank() : nullptr;
    const InventoryData* inventory = Inventory(context);
    // A missing context, tank or inventory, or an invalid vehicle id, counts as mastery 0, so
    // IsMasteryFull answers false then.
    if (!tank || !inventory || tank->GetItemCompactDescr() == ItemCompactDescr::INVALID_VALUE)
    {
        return 0;
    }
    return inventory->GetAvatarDescr().GetMasteryLevel(tank->GetItemCompactDescr());
}

bool CrewScreen::IsMasteryFull() const
{
    return GetCurrentVehicleMastery() >= 100;
}

void CrewScreen::RemoveCrewScreenFromScreenGroup()
{
    RemoveFromGroup();
}

void CrewScreen::CopyAvatarDescr()
{
    // Without an inventory the previous copy stays as it was, which before the first success is a
    // default-constructed one.
    if (const InventoryData* inventory = Inventory(GetHangarContext()))
    {
        avatar = inventory->GetAvatarDescr();
    }
}

void CrewScreen::LoadResources()
{
    LobbyBaseNewUIScreen::LoadResources();
    // Must come before the choice of the first page, since IsAllXpDistributed judges this copy.
    CopyAvatarDescr();
    if (auto* inventory = const_cast<InventoryData*>(Inventory(GetHangarContext())))
    {
        subscriptions.Add(inventory, INVENTORY_EVENT_AVATAR, {this, &CrewScreen::OnAvatarDescrUpdated});
    }

    const bool distributed = CrewHelpers::IsAllXpDistributed(avatar);
    SessionContext* session = GetHangarContext()->GetSessionContext();
    const bool firstVisit = !session || !session->GetScreenShownInThisSession(SCREEN_CREW);
    RefPtr<CrewController> first;
    // Order matters: waiting experience wins only on the session's first visit. On a second visit
    // with mastery 60 and experience waiting, the mastery page opens; at 100 the same visit opens
    // distribution without its intro. Without a session, each load counts as a first visit.
    if (firstVisit && !distributed)
    {
        first = MakeRef<CrewXpDistributionController>(this, true);
    }
    else if (GetCurrentVehicleMastery() < 100)
    {
        first = MakeRef<CrewMasteryController>(this);
    }
    else if (distributed)
    {
        first = MakeRef<CrewSkillsController>(this);
    }
    else
    {
        first = MakeRef<CrewXpDistributionController>(this, false);
    }
    GetControllerStack()->PushController(first.Get());
    if (session)
    {
        session->SetScreenShownInThisSession(SCREEN_CREW);
    }
}

void CrewScreen::UnloadResources()
{
    subscriptions.Clear();
    LobbyBaseNewUIScreen::UnloadResources();
}

void CrewScreen::WillAppear()
{
    LobbyBaseNewUIScreen::WillAppear();
    AnalyticsBridge::Instance()->LogCrewScreenOpened();
}

void CrewScreen::DidAppear()
{
    LobbyBaseNewUIScreen::DidAppear();
    if (HangarTutorial* tutorial = GetHangarContext()->GetHangarTutorial())
    {
        tutorial->AttachLayerTo(this);
        tutorial->HandleAction(ACTION_CREW_SCREEN_SHOWN);
    }
}

void CrewScreen::WillDisappear()
{
    UIScreen::WillDisappear();
    if (HangarTutorial* tutorial = GetHangarContext() ? GetHangarContext()->GetHangarTutorial() : nullptr)
    {
        tutorial->HandleAction(ACTION_CREW_SCREEN_HIDDEN);
    }
    // The context and tutorial are looked up again, so detaching does not rely on a pointer
    // fetched before the action was handled.
    if (HangarTutorial* tutorial = GetHangarContext() ? GetHangarContext()->GetHangarTutorial() : nullptr)
    {
        tutorial->DetachLayerFrom(this);
    }
}

void CrewScreen::DidDisappear()
{
    LobbyBaseNewUIScreen::DidDisappear();
}

void CrewScreen::OnAvatarDescrUpdated()
{
    // The copy is renewed first, because the controller notified below reads its data through this
    // screen.
    CopyAvatarDescr();
    if (auto* controller = dynamic_cast<CrewController*>(GetControllerStack()->GetActiveController()))
    {
        controller->OnAvatarDescrUpdated();
    }
}
