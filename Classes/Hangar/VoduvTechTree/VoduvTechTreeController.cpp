/*
 * Builds one tree for each available nation, keeps at most one of them selected, and passes the
 * account's changes on to every tree. Init must come before OnScreenAppear, which opens the
 * pending nation and level and starts listening; OnScreenDisappear stops listening, and Clear
 * drops the trees. The trees report the start and finish of their builds back here, which drives
 * the busy overlay, the scroll position and the tutorial. One scroll offset serves all nations, so
 * a change of nation keeps the distance the player had scrolled.
 */
#include "Classes/Hangar/VoduvTechTree/VoduvTechTreeController.h"

#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/ModulesTechTree/ModulesTreeScreen.h"
#include "Classes/Hangar/TechTree/TechTreeArrowManager.h"
#include "Classes/Hangar/TechTree/UIVehicleTechTreeNode.h"
#include "Classes/Hangar/TechTree/UIVoduvTreeContent.h"
#include "Classes/Hangar/TechTree/VoduvTreeInfoCache.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/VoduvTechTree/UINationContentController.h"
#include "Classes/Hangar/VoduvTechTree/VoduvTreeScreen.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/UIFormatter/UIFormat.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Strings/UTF8Utils.h"
#include "Engine/UI/Controls/UIScrollView.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIPackage.h"
#include "Engine/UI/Layout/UIPackageLoader.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

#include <algorithm>

using namespace Pelma;

namespace
{
// Indexed from zero, so level 3 is entry 2, "III". LoadLevelHeader walks exactly these ten
// entries.
constexpr const char* kLevelNumerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};

/// The busy overlay covers the screen while a nation builds, where there is a screen flow to show it.
void Fade(bool on)
{
    if (ScreensFlow* flow = ScreensFlow::Instance())
    {
        on ? flow->StartFading({}) : flow->StopFading();
    }
}

// Does nothing for a null context or one without a tutorial, so callers need no check of their
// own.
void TellTutorial(HangarContext* context, HangarAction action)
{
    if (HangarTutorial* tutorial = context ? context->GetHangarTutorial() : nullptr)
    {
        tutorial->HandleAction(action);
    }
}
} // namespace

VoduvTechTreeController::VoduvTechTreeController(VoduvTreeScreen* screen)
    : screen(screen)
{
}

VoduvTechTreeController::~VoduvTechTreeController()
{
    // The stats and inventory data were given a plain pointer to this object, so it must leave
    // their listeners before it goes.
    OnScreenDisappear();
}

void VoduvTechTreeController::SetPending(Nations::eNationId nation, int32_t level)
{
    pendingNation = nation;
    pendingLevel = level;
}

// Null for a nation without a controller. Current() relies on this to say that no tree is
// selected.
UINationContentController* VoduvTechTreeController::GetNationController(Nations::eNationId nation) const
{
    const auto found = nationControllers.find(nation);
    return found == nationControllers.end() ? nullptr : found->second.get();
}

void VoduvTechTreeController::Init()
{
    const ControlBinder ui(screen);
    scrollView = RefPtr<UIScrollView>(ui.Get<UIScrollView>("TreeScrollView"));
    levelSlider = RefPtr<UIControl>(ui.Get("LevelScrollBar/LevelSlider"));
    // Find is used with a check because the layout may lack this button; where it exists, this
    // screen does without it.
    if (UIControl* refresh = ui.Find<UIControl>("RefreshButton"))
    {
        refresh->RemoveFromParent();
    }

    HangarContext* context = screen->GetHangarContext();
    // The arrow manager and the node prototype are shared by all the nations' controllers, while
    // each controller gets a content control of its own.
    const auto arrows = MakeRef<TechTreeArrowManager>();
    const RefPtr<UIPackage> package = UIPackageLoader().LoadPackage(FilePath(VoduvTreeScreen::NODE_PACKAGE));
    const RefPtr<UIVehicleTechTreeNode> prototype(
        package ? package->GetControl<UIVehicleTechTreeNode>("VehicleTechTreeNode") : nullptr);
    UIControl* buttons = ui.Get("BottomControl/CheckboxContainer");
    for (const Nations::eNationId nation : Nations::GetAvailableNations())
    {
        UIControl* button = ControlBinder(buttons).Get(Format("%sButton", Nations::IdToName(nation).c_str()));
        const auto content = MakeRef<UIVoduvTreeContent>();
        content->SetName("NationContent");
        content->SetInputEnabled(false, false);
        auto controller = std::make_unique<UINationContentController>(nation, content.Get(), button, prototype.Get(),
                                                                      arrows.Get(), scrollView.Get(), context);
        controller->SetPremiumInfoMessage({screen, &VoduvTreeScreen::OnShowPremiumVehicleInfo});
        SetNationController(nation, std::move(controller));
    }
    LoadLevelHeader();
}

// Lays ten clones of one cell along the slider. With a start point of 40 and a cell 200 wide,
// "III" (index 2) stands at 40 + 2 * 200 = 440.
void VoduvTechTreeController::LoadLevelHeader()
{
    const VoduvTreeInfoCache& cache = *screen->GetHangarContext()->GetVoduvTreeInfoCache();
    const auto cell = MakeRef<UIControl>(Rect({}, cache.GetGridStep()));
    UIYamlLoader::Load(cell.Get(), GetPathToUIYaml("TreeLevelCell.yaml"));
    cell->SetInputEnabled(false, false);
    // Measured after the layout is loaded into the cell, so the labels follow the size the cell
    // really has.
    const float width = cell->GetSize().x;
    for (int level = 0; level < 10; ++level)
    {
        const RefPtr<UIControl> label = cell->Clone();
        ControlBinder(label.Get()).SetText("LevelText", UTF8Utils::EncodeToWideString(kLevelNumerals[level]));
        label->SetPosition({cache.GetStartPoint().x + static_cast<float>(level) * width, 0});
        levelSlider->AddControl(label.Get());
    }
}

void VoduvTechTreeController::Clear()
{
    // Comes first because it still needs the scroll view and the account, and it must end the
    // notifications before the trees they are passed to are destroyed.
    OnScreenDisappear();
    levelSlider.Reset();
    scrollView.Reset();
    // The pending nation and level are left alone, so a request made before the resources are
    // loaded again still counts.
    currentNation = NO_NATION;
    nationControllers.clear();
}

// Takes ownership and routes the tree's messages to this object. A controller already stored for
// the nation is destroyed by the assignment.
void VoduvTechTreeController::SetNationController(Nations::eNationId nation,
                                                  std::unique_ptr<UINationContentController> controller)
{
    controller->SetLoadingStartedMessage({this, &VoduvTechTreeController::OnLoadingContentStart});
    controller->SetLoadingFinishedMessage({this, &VoduvTechTreeController::OnLoadingContentFinish});
    controller->SetNodePressedMessage({this, &VoduvTechTreeController::OnTankNodePressed});
    controller->SetNationPressedMessage({this, &VoduvTechTreeController::OnSelectNationPressed});
    nationControllers[nation] = std::move(controller);
}

void VoduvTechTreeController::OnScreenAppear()
{
    if (pendingNation != NO_NATION)
    {
        // The exchange clears the request as it is used, so the next showing keeps the current
        // nation unless a new one is set.
        SelectNationTree(std::exchange(pendingNation, NO_NATION));
    }
    // Must follow the nation's selection, which overwrites scrollOffset with the position of the
    // tree shown before. Levels count from 1: with a grid step of 200, level 5 gives (5 - 1) * 200
    // = 800.
    if (pendingLevel != 0)
    {
        const float step = screen->GetHangarContext()->GetVoduvTreeInfoCache()->GetGridStep().x;
        scrollOffset = static_cast<float>(pendingLevel - 1) * step;
        ApplyScrollOffset();
        pendingLevel = 0;
    }
    // Nothing is heard from the account while the screen is hidden, so every tree has to count all
    // it knows as out of date.
    ForEachNation([](UINationContentController& nation) { nation.InvalidateAll(); });

    // The flag keeps a repeated appearance from registering the same listeners twice.
    if (!listening)
    {
        AccountRepository& repository = *screen->GetHangarContext()->GetAccountRepository();
        StatsData* stats = repository.GetStatsData();
        subscriptions.Add(stats, STATS_EVENT_MONEY, {this, &VoduvTechTreeController::OnMoneyUpdate});
        subscriptions.Add(stats, STATS_EVENT_FREE_XP, {this, &VoduvTechTreeController::OnFreeXPUpdate});
        stats->AddListener(this);
        repository.GetInventoryData()->AddListener(this);
        subscriptions.Add(repository.GetShopData(), SHOP_EVENT_SYNCED, {this, &VoduvTechTreeController::OnShopSynced});
        listening = true;
    }
    scrollView->SetVisible(true);

    // A tree that is already built sends no finish message, so the tutorial is told here. One
    // still being built gets there through OnLoadingContentFinish.
    const UINationContentController* current = Current();
    if (current && current->IsLoaded() && !current->IsLoading())
    {
        ScreenStartedEvent();
    }
}

// Runs on hiding, from Clear and from the destructor, so it has to bear repetition: the scroll
// view may be gone already, and the listening flag lets the account be left only once.
void VoduvTechTreeController::OnScreenDisappear()
{
    HangarContext* context = screen->GetHangarContext();
    if (HangarTutorial* tutorial = context ? context->GetHangarTutorial() : nullptr)
    {
        if (const UIControl* content = screen->FindByName("Content"))
        {
            tutorial->DetachLayerFrom(content);
        }
    }
    if (scrollView)
    {
        scrollView->SetVisible(false);
    }
    if (listening)
    {
        // The repository outlives the screen's showing: the context is held until the resources go.
        if (AccountRepository* repository =
                screen->GetHangarContext() ? screen->GetHangarContext()->GetAccountRepository() : nullptr)
        {
            repository->GetStatsData()->RemoveListener(this);
            repository->GetInventoryData()->RemoveListener(this);
        }
        // Cleared even when there is no repository to remove the listeners from.
        subscriptions.Clear();
        listening = false;
    }
}

void VoduvTechTreeController::ScreenStartedEvent()
{
    HangarContext* context = screen->GetHangarContext();
    UIControl* content = screen->FindByName("Content");
    // The layer is attached before the action is sent, so the tutorial already has its place in
    // the content when it reacts.
    if (HangarTutorial* tutorial = context ? context->GetHangarTutorial() : nullptr; tutorial && content)
    {
        tutorial->AttachLayerTo(content);
    }
    TellTutorial(context, ACTION_TECH_TREE_SHOWN);
}

void VoduvTechTreeController::Update(float timeElapsed)
{
    if (UINationContentController* current = Current())
    {
        current->Update(timeElapsed);
    }
    // Both references are empty before Init and after Clear. The header follows the scroll view's
    // horizontal padding on each update, while its y stays 0.
    if (levelSlider && scrollView)
    {
        levelSlider->SetPosition({scrollView->GetPadding().x, 0});
    }
}

// The scroll position is the offset negated. With content 2000 wide in a view of 1200 the room is
// 800, so an offset of 1000 gives -800 and one of -50 gives 0. The remembered offset itself is not
// cut down, so a later call with wider content can still reach it.
void VoduvTechTreeController::ApplyScrollOffset()
{
    if (!scrollView)
    {
        return;
    }
    // A tree narrower than its view stands at its start.
    const float room = std::max(scrollView->GetContainer()->GetSize().x - scrollView->GetSize().x, 0.0f);
    scrollView->SetHorizontalScrollPosition(-std::min(std::max(scrollOffset, 0.0f), room));
}

void VoduvTechTreeController::SelectNationTree(Nations::eNationId nation)
{
    // Current() is still the old nation here. Its position has to be read before its content is
    // hidden, and the sign is turned because the view counts scrolling as negative.
    if (UINationContentController* shown = Current())
    {
        if (shown->IsLoading())
        {
            return; // the build finishes first
        }
        scrollOffset = -scrollView->GetHorizontalScrollPosition();
        shown->HideNationContent();
    }
    HangarContext* context = screen->GetHangarContext();
    // Choosing the shown nation again hides and shows its tree but is not reported as a change.
    if (nation != currentNation)
    {
        TellTutorial(context, ACTION_NATION_TREE_CHANGED);
    }
    // From here on Current() means the new nation, so the old tree must have been hidden by now.
    currentNation = nation;
    if (UINationContentController* next = Current())
    {
        next->ShowNationContent();
        ApplyScrollOffset();
        // Only a tree that is ready is announced here. For one being built, OnLoadingContentFinish
        // reports to the tutorial instead.
        if (next->IsLoaded() && !next->IsLoading())
        {
            TellTutorial(context, ACTION_NATION_TREE_SHOWN);
        }
    }

    const ControlBinder ui(screen);
    auto* title = ui.Find<UIStaticText>("CurrentTechTreeText");
    if (!title)
    {
        return;
    }
    const std::wstring nationName = nation == NO_NATION ? L"" : LocalizedString(Nations::IdToName(nation));
    // The nation's name takes its look from this label of the layout, or from the style named
    // "NationName" if the label is absent.
    auto* style = ui.Find<UIStaticText>("TreeInfo/NationName");
    if (style)
    {
        SetFormattedText(title, "TREE_OF_VODUV", style, L"nation", nationName);
    }
    else
    {
        SetFormattedText(title, "TREE_OF_VODUV", "NationName", L"nation", nationName);
    }
}

void VoduvTechTreeController::OnLoadingContentStart()
{
    Fade(true);
}

// The scroll limit depends on the container's size, which the build may have changed, so the
// remembered offset is applied again. That happens before the overlay lifts, so the jump is not
// seen.
void VoduvTechTreeController::OnLoadingContentFinish()
{
    ApplyScrollOffset();
    Fade(false);
    ScreenStartedEvent();
}

void VoduvTechTreeController::OnTankNodePressed(BaseObject* /*caller*/, void* /*userData*/, void* vehicle)
{
    // Research, purchase and sale are offered there; this tree hears of them through the account.
    ModulesTreeScreen::ShowModulesForVehicle(ItemCompactDescr(vehicle), SCREEN_VODUV_TREE, screen->GetHangarContext());
}

// The nation travels as an int inside the message pointer, so the sender has to pack it as an int
// too.
void VoduvTechTreeController::OnSelectNationPressed(BaseObject* /*caller*/, void* /*userData*/, void* nation)
{
    SelectNationTree(static_cast<Nations::eNationId>(FromMessageData<int>(nation)));
}

// Visits hidden trees as well as the shown one, so that none is stale when its nation is chosen.
// The change must not remove controllers, as the map is being walked.
template <class Change>
void VoduvTechTreeController::ForEachNation(Change change)
{
    for (const auto& [nation, controller] : nationControllers)
    {
        change(*controller);
    }
}

void VoduvTechTreeController::OnMoneyUpdate()
{
    ForEachNation([](UINationContentController& nation) { nation.InvalidateMoney(); });
}

void VoduvTechTreeController::OnFreeXPUpdate()
{
    ForEachNation([](UINationContentController& nation) { nation.InvalidateFreeXP(); });
}

void VoduvTechTreeController::OnShopSynced()
{
    ForEachNation([](UINationContentController& nation) { nation.InvalidatePrices(); });
}

// The experience map is captured by reference, which holds because the loop ends before this call
// returns. The same goes for the sets below.
void VoduvTechTreeController::OnVehTypeXPUpdated(const std::map<ItemCompactDescr, int32_t>& experience)
{
    ForEachNation([&experience](UINationContentController& nation) { nation.InvalidateVTypeXP(experience); });
}

void VoduvTechTreeController::OnUnlocksUpdated(const std::set<ItemCompactDescr>& items)
{
    ForEachNation([&items](UINationContentController& nation) { nation.InvalidateUnlocks(items); });
}

void VoduvTechTreeController::OnEliteVehiclesUpdated(const std::set<ItemCompactDescr>& vehicles)
{
    ForEachNation([&vehicles](UINationContentController& nation) { nation.InvalidateElites(vehicles); });
}

// The avatar is not used: the trees are told only which vehicles changed.
void VoduvTechTreeController::OnVehilesListUpdated(const std::set<ItemCompactDescr>& vehicles,
                                                   const AvatarDescr& /*avatar*/)
{
    ForEachNation([&vehicles](UINationContentController& nation) { nation.InvalidateInventory(vehicles); });
}
