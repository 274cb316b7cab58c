/*
 * Shows one vehicle in the garage's 3D scene and leaves the deal itself to
 * UIHangarShowcaseController. StartShowcase stores the vehicle and the opener, LoadResources
 * builds the controller and connects its messages, and WillAppear borrows the scene, finds the
 * vehicle's description and hands it to the controller. A finished purchase leads to the garage
 * and unloads the opener, while a sale or a step back leads to the opener. The scene belongs to
 * the garage's layout, so it may be absent and is tested wherever it is used.
 */
#include "Classes/Hangar/Showcase/ShowcaseScreen.h"

#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Hangar/Format/UITarvoFormat.h"
#include "Classes/Hangar/GarageScreen.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Showcase/UIHangarShowcaseController.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/UIHangarLayout.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/Hangar/Vehicles/HangarVoduvList.h"
#include "Classes/Hangar/View3D/UIHangar3DView.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/UIFormatter/ArabicLayout.h"

using namespace Pelma;

namespace
{
/// Mirrored, in this order, for a right-to-left language.
constexpr const char* kMirroredSlots[] = {
    "info1", "info2", "infoBig", "price1", "price1/labelContainer", "price2", "price2/labelContainer", "priceBig"};

// Null when the garage screen or its layout does not exist; the callers then go on without the
// scene.
UIHangar3DView* GarageScene()
{
    const auto* garage = Screens::Get<GarageScreen>(SCREEN_GARAGE);
    const UIHangarLayout* layout = garage ? garage->GetHangarLayout() : nullptr;
    return layout ? layout->GetHangarScene() : nullptr;
}
} // namespace

ShowcaseScreen::ShowcaseScreen()
{
    // The live scene takes the place of the garage's picture.
    showHangarArt = false;
}

ShowcaseScreen::~ShowcaseScreen() = default;

void ShowcaseScreen::Open(ItemCompactDescr vehicle, ScreenId previous, HangarContext* context)
{
    if (auto* screen = Screens::Get<ShowcaseScreen>(SCREEN_ID))
    {
        // A loaded screen keeps the context that it was loaded with.
        if (!screen->IsLoaded())
        {
            screen->SetHangarContext(context);
        }
        screen->StartShowcase(vehicle, previous);
    }
}

void ShowcaseScreen::StartShowcase(ItemCompactDescr vehicle, ScreenId previous)
{
    // Stored before the screen is requested, because WillAppear reads the vehicle from here.
    showcaseVehicle = vehicle;
    openedFrom = previous;
    SetPrevScreenId(previous);
    if (const UIScreen* screen = Screens::Get(previous))
    {
        // Sharing the opener's group ties the two screens together when groups are unloaded;
        // SwitchFromShowcaseToHangar leaves the group again for that reason.
        AddToGroup(screen->GetGroupId());
    }
    ScreensFlow::Instance()->RequestToShowScreen(SCREEN_ID);
}

UIControl* ShowcaseScreen::LoadUIAndFindHeader()
{
    return ControlBinder::Load(this, "Showcase.yaml").Get("header");
}

void ShowcaseScreen::LoadResources()
{
    LobbyBaseScreen::LoadResources();
    UIControl* showcase = FindByName("showcase", false);
    if (!showcase)
    {
        showcase = ControlBinder(this).Get("showcase");
    }
    if (UIControl* deal = showcase->FindByName("dealInfo"))
    {
        for (const char* path : kMirroredSlots)
        {
            // A slot that the layout lacks is passed over.
            if (UIControl* slot = deal->FindByPath(path))
            {
                ReverseControlChildrenForArabic(slot);
            }
        }
    }
    controller = MakeRef<UIHangarShowcaseController>(this, showcase);
    controller->purchaseDoneMessage = {this, &ShowcaseScreen::OnPurchaseVehicleComplete};
    controller->sellDoneMessage = {this, &ShowcaseScreen::OnSellVehicleComplete};
    // The celebration is connected only when the scene exists at load time.
    if (UIHangar3DView* scene = GarageScene())
    {
        controller->celebrationMessage = {scene, &UIHangar3DView::OnFanfares};
    }
    SwitchHeaderLeftContentToAccount();
    SwitchHeaderRightContentToStats();
}

void ShowcaseScreen::UnloadResources()
{
    // Released before the base class unloads, since the controller's destructor asks this screen
    // for its context to remove its listeners.
    controller.Reset();
    LobbyBaseScreen::UnloadResources();
}

void ShowcaseScreen::WillAppear()
{
    if (ConnectionManager::Instance()->IsOffline())
    {
        return;
    }
    LobbyBaseScreen::WillAppear();
    UIHangar3DView* scene = GarageScene();
    // The garage and the showcase share one scene, so it is taken over when another parent holds
    // it. Going below the first child puts it behind the header and the deal panel.
    if (scene && scene->GetParent() != this)
    {
        const Children& children = GetChildren();
        InsertChildBelow(scene, children.empty() ? nullptr : children.front().Get());
    }
    if (scene)
    {
        // The scene is told how much of its right side the deal panel hides; without a panel that
        // is nothing.
        const UIControl* deal = FindByPath("showcase/deal");
        scene->SetCoveredOnTheRight(deal ? deal->GetSize().x : 0.0f);
    }

    HangarContext* context = GetHangarContext();
    HangarVoduvList* owned = context->GetAccountRepository()->GetHangarVoduvList();
    // Stays null for a vehicle that the player does not own.
    const HangarTank* tank = owned ? owned->GetTankByCompDescr(showcaseVehicle) : nullptr;
    if (HangarTutorial* tutorial = context->GetHangarTutorial())
    {
        tutorial->SetCurrentVehicle(showcaseVehicle);
    }

    // An owned vehicle whose descriptor is still loading is shown as the shop would sell it, with its destroyed state.
    RefPtr<VehicleDescr> descr = tank ? RefPtr<VehicleDescr>(tank->GetDescriptor()) : RefPtr<VehicleDescr>();
    if (!descr)
    {
        descr = VehicleDescr::CreateServerBoughtConfig(showcaseVehicle,
                                                       context->GetAccountRepository()->GetStatsData()->GetUnlocks());
    }
    if (scene)
    {
        scene->SelectTank(descr.Get(), tank && tank->IsDestroyed());
    }

    if (UIControl* place = FindByName("tankName"); place && descr)
    {
        const RefPtr<UIControl> name = UITarvoFormat(L"%(tankName)", "tankName:TankType", descr->type);
        // The screen can appear more than once, and without this the old name would remain under
        // the new one.
        while (!place->GetChildren().empty())
        {
            place->GetChildren().back()->RemoveFromParent();
        }
        // Centred in its place: a name 120 wide in a place 200 wide starts at 40.
        name->SetPosition((place->GetSize() - name->GetSize()) / 2.0f);
        place->AddControl(name);
    }
    if (descr)
    {
        // Runs at each appearance, so a return from the shop works out the state afresh from the
        // account.
        controller->Setup(descr.Get());
    }
}

void ShowcaseScreen::DidAppear()
{
    if (ConnectionManager::Instance()->IsOffline())
    {
        return;
    }
    LobbyBaseScreen::DidAppear();
    if (HangarTutorial* tutorial = GetHangarContext()->GetHangarTutorial())
    {
        tutorial->AttachLayerTo(this);
        tutorial->HandleAction(ACTION_SHOWCASE_SHOWN);
    }
}

void ShowcaseScreen::HandleBackKey()
{
    if (controller && controller->IsLoading())
    {
        return;
    }
    LobbyBaseScreen::HandleBackKey();
}

void ShowcaseScreen::OnPurchaseVehicleComplete(BaseObject* /*caller*/, void* /*userData*/, void* vehicle)
{
    const ItemCompactDescr bought(vehicle);
    // Ignores the answer for a vehicle that is no longer the one shown. The controller must
    // therefore still hold its vehicle when it sends this message.
    if (!controller || bought != controller->GetShowcaseVehicle())
    {
        return;
    }
    if (HangarVoduvList* owned = GetHangarContext()->GetAccountRepository()->GetHangarVoduvList())
    {
        owned->SelectTankByCompDescr(bought);
    }
    SwitchFromShowcaseToHangar();
}

void ShowcaseScreen::OnSellVehicleComplete(BaseObject* /*caller*/, void* /*userData*/, void* /*callerData*/)
{
    SwitchToPreviousScreen();
}

void ShowcaseScreen::SwitchFromShowcaseToHangar()
{
    if (UIHangar3DView* scene = GarageScene())
    {
        scene->EndFanfares();
    }
    if (controller)
    {
        // Releases the controller's vehicle, after which late account events draw nothing.
        controller->CancelShowcase();
    }
    // Out of the opener's group first, or unloading that group would take this screen with it.
    RemoveFromGroup();
    if (openedFrom != SCREEN_UNKNOWN && openedFrom != SCREEN_GARAGE)
    {
        // The opener is cleared as it is read, so a second call finds nothing left to unload.
        if (UIScreen* previous = Screens::Get(std::exchange(openedFrom, SCREEN_UNKNOWN)))
        {
            previous->RemoveFromGroup();
            previous->UnloadGroup();
        }
    }
    ScreensFlow::Instance()->RequestToShowScreen(SCREEN_GARAGE);
}

void ShowcaseScreen::SwitchToPreviousScreen()
{
    if (UIHangar3DView* scene = GarageScene())
    {
        scene->EndFanfares();
    }
    if (controller)
    {
        controller->CancelShowcase();
    }
    // The opener stays loaded on this path and is only forgotten here; the base class makes the
    // switch.
    openedFrom = SCREEN_UNKNOWN;
    LobbyBaseScreen::SwitchToPreviousScreen();
}
