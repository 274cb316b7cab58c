/*
 * Builds the page of medals: those earned in the battle in one panel, and the account's unfinished
 * goals in another. Init loads the layout, works out the goals, divides the height between the
 * panels that have something to show and fills them. Both fills go through ShowMedals, which
 * clones one prototype item per name and passes the items on to be laid out in rows. A tap carries
 * the medal's database index to a handler, which opens the info dialog on the screen. Deinit
 * empties the page, and Refresh runs Deinit and Init in turn.
 */
#include "Classes/Hangar/BattleResults/UIBattleResultsAchievementPageController.h"

#include "Classes/Common/Dossiers/DossierAchievements.h"
#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/BattleResults/BattleResultAchievementDescr.h"
#include "Classes/Hangar/BattleResults/BattleResultsScreen.h"
#include "Classes/Hangar/Profile/UIAchievementItem.h"
#include "Classes/Hangar/Profile/UIMedalInfoDialog.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Layout/UIHorizontalBox.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/UI/Controls/UIScrollBar.h"
#include "Engine/UI/Controls/UIScrollView.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

#include <algorithm>
#include <set>

using namespace Pelma;

namespace
{
// The size the prototype is built with; an item that has a background takes the background's size
// later.
constexpr Vector2 kItemSize(120.0f, 150.0f);
constexpr float kItemGap = 10.0f;
} // namespace

UIBattleResultsAchievementPageController::UIBattleResultsAchievementPageController(BattleResultsScreen* screen,
                                                                                   UIControl* control)
    : UIBattleResultsPageController(screen, control)
{
}

UIBattleResultsAchievementPageController::~UIBattleResultsAchievementPageController()
{
    // In a destructor this call runs this class's own Deinit, whether or not it is virtual.
    Deinit();
    progressList.clear();
}

void UIBattleResultsAchievementPageController::Init()
{
    UIYamlLoader::Load(control.Get(), GetPathToUIYaml("BattleResultsAchievementPage.yaml"));
    // Emptied here too, so that without result data no goals of an earlier run remain.
    progressList.clear();
    if (battleResultData)
    {
        ExtractAchievementsProgress(battleResultData->personal, progressList);
    }
    // True only when there is a screen, which is why InitBattleMedals uses the screen without a
    // check.
    const bool battleMedals = screen && !screen->earnedVehicleAchievements.empty();
    const bool comingSoon = !progressList.empty();
    const ControlBinder ui(control.Get());
    ui.SetVisible("NoMedalLabel", !battleMedals && !comingSoon);
    // The layout must contain both panels, as they are used without a null check.
    UIControl* battlePanel = ui.Get("BattleMedalsPanel");
    UIControl* comingPanel = ui.Get("ComingSoonMedalsPanel");
    battlePanel->SetVisible(battleMedals);
    comingPanel->SetVisible(comingSoon);
    if (battleMedals || comingSoon)
    {
        // ShowMedals clones this item, so it has to exist before either panel is filled.
        itemPrototype = UIAchievementItem::CreateFromYaml(kItemSize);
        battlePanel->SetAnchor(UIControl::Anchor::Top, 0);
        comingPanel->SetAnchor(UIControl::Anchor::Bottom, 0);
        // On a page 600 high the upper panel ends 300 above the bottom and the lower one begins
        // 300 below the top. A panel on its own is pinned to both edges with 0 and takes the full
        // height.
        if (battleMedals && comingSoon)
        {
            // The battle's medals take the upper half, the goals the lower.
            battlePanel->SetAnchor(UIControl::Anchor::Bottom, control->GetSize().y / 2.0f);
            comingPanel->SetAnchor(UIControl::Anchor::Top, control->GetSize().y / 2.0f);
        }
        else
        {
            battlePanel->SetAnchor(UIControl::Anchor::Bottom, 0);
            comingPanel->SetAnchor(UIControl::Anchor::Top, 0);
        }
    }
    if (battleMedals)
    {
        InitBattleMedals();
    }
    if (comingSoon)
    {
        InitProgressMedals();
    }
    isInitialized = true;
}

// Goes from the records of the battle to the achievements that depend on them, and keeps those
// with a goal that is not yet met.
void UIBattleResultsAchievementPageController::ExtractAchievementsProgress(
    const BattleResultsStructs::PersonalInfo& personal, std::vector<AchievementProgressData>& out)
{
    out.clear();
    const auto reader = MakeRef<BattleResultAccountAchievementDescr>(personal, true);
    const DossierAchievements& tables = Dossiers::Instance()->GetAchievements();
    // Several records can lead to the same achievement; the set keeps each name once.
    std::set<std::string> names;
    for (std::size_t index = 0; index < reader->GetRecordsCount(); ++index)
    {
        DossierAchievements::Names dependent;
        tables.GetAchievementsDependOnRecord(reader->GetRecordName(index), dependent);
        for (const std::string& name : dependent)
        {
            if (tables.IsProgressAchievement(name))
            {
                names.insert(name);
            }
        }
    }
    for (const std::string& name : names)
    {
        if (tables.IsStepAchievement(name))
        {
            uint32_t step = 0;
            // Rank 1 is the highest: nothing is left to reach.
            if (!reader->GetAchievementStep(name, step) || step == 1)
            {
                continue;
            }
        }
        uint32_t current = 0;
        uint32_t goal = 0;
        // Equal counts mean the goal is met, and a goal of 0 would divide by zero below. 30 out of
        // 40 is stored as 0.75.
        if (reader->GetAchievementProgress(name, current, goal) && goal != current && goal != 0)
        {
            out.push_back({name, static_cast<float>(current) / static_cast<float>(goal)});
        }
    }
    // The order comes from the comparison of AchievementProgressData, and the panel shows the
    // goals in that order.
    std::sort(out.begin(), out.end());
}

// The items get only the state after the battle; the dialog opened by a tap gets the state before
// it as well.
void UIBattleResultsAchievementPageController::InitBattleMedals()
{
    std::vector<std::string> names;
    for (const BattleResultsStructs::AchievementData& medal : screen->earnedVehicleAchievements)
    {
        names.push_back(medal.name);
    }
    ShowMedals("BattleMedalsPanel", names, screen->vehicleAchievementsAfter.Get(), nullptr, false,
               &UIBattleResultsAchievementPageController::OnShowVehicleMedalInfo);
}

void UIBattleResultsAchievementPageController::InitProgressMedals()
{
    std::vector<std::string> names;
    for (const AchievementProgressData& goal : progressList)
    {
        names.push_back(goal.name);
    }
    // The goals come from the result data, so this can run without a screen; the items then get
    // null for both states.
    ShowMedals("ComingSoonMedalsPanel", names, screen ? screen->accountAchievementsAfter.Get() : nullptr,
               screen ? screen->accountAchievementsBefore.Get() : nullptr, true,
               &UIBattleResultsAchievementPageController::OnShowAccountMedalInfo);
}

void UIBattleResultsAchievementPageController::ShowMedals(const char* panelName, const std::vector<std::string>& names,
                                                          const BattleResultAchievementDescr* after,
                                                          const BattleResultAchievementDescr* before, bool showCounts,
                                                          MedalTap onTap)
{
    const ControlBinder panel(control->FindByName(panelName));
    auto* view = panel.Get<UIScrollView>("ScrollView");
    panel.Get<UIScrollBar>("VerticalScrollbar")->SetDelegate(view);
    std::vector<UIAchievementItem*> items;
    // The layout works with plain pointers, so these references keep the clones alive until the
    // rows have taken them in.
    std::vector<RefPtr<UIAchievementItem>> held;
    for (const std::string& name : names)
    {
        const RefPtr<UIAchievementItem> item = itemPrototype->CloneAs<UIAchievementItem>();
        UIAchievementItem::InitializeItem(item.Get(), name, after, before, true, true, showCounts, showCounts);
        // Has to happen before the layout, which breaks the rows by item width.
        if (UIControl* background = item->FindByName("background", false))
        {
            item->SetSize(background->GetSize());
        }
        // The message carries the database index as its data instead of the name; OnShowMedalInfo
        // turns it back into the name.
        item->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE,
                       Message(this, onTap, ToMessageData(Dossiers::Instance()->GetAchievementDbIndexByName(name))));
        items.push_back(item.Get());
        held.push_back(item);
    }
    FillAchievementContainer(view, items);
}

void UIBattleResultsAchievementPageController::FillAchievementContainer(UIScrollView* view,
                                                                        const std::vector<UIAchievementItem*>& items)
{
    auto* content = view->GetContainer()->FindByName<UIBox>("Content");
    // Without the box no item is placed, and the clones go when ShowMedals returns.
    if (!content)
    {
        return;
    }
    content->SetLayoutVisibleOnly(true);
    content->SetHorGrowDirection(UIBox::GROW_RIGHT);
    // Removes the rows of an earlier fill, so that a second call does not add to them.
    content->RemoveAllControls();
    content->SetSize(view->GetSize());
    UIHorizontalBox* row = nullptr;
    for (UIAchievementItem* item : items)
    {
        // The first item of a row is taken without a width test, so even one wider than the view
        // gets a place. In a view 400 wide, a row of 250 accepts an item of 120, making 370, while
        // a row of 380 would reach 500 and a new row begins.
        if (!row || row->GetSize().x + item->GetSize().x > view->GetSize().x)
        {
            const auto fresh =
                MakeRef<UIHorizontalBox>(Rect(), 0.0f, UIBox::GROW_RIGHT, UIBox::GROW_DOWN, UIBox::FILL_IN_ORDER,
                                         UIHorizontalBox::ALIGNMENT_CENTER, true, true);
            fresh->SetGap(kItemGap);
            fresh->SetVerAlignment(UIHorizontalBox::ALIGNMENT_TOP);
            content->AddControl(fresh.Get());
            // The content box holds the row by now, so the plain pointer stays good after the
            // local reference ends.
            row = fresh.Get();
        }
        row->AddControl(item);
    }
    content->Invalidate();
    // Comes last because the scroll range depends on the rows just added.
    view->RecalculateContentSize();
}

// Differs from the account handler only in the pair of states it passes, the one after the battle
// first. A tap without a screen does nothing.
void UIBattleResultsAchievementPageController::OnShowVehicleMedalInfo(BaseObject*, void* dbIndex, void*)
{
    if (screen)
    {
        OnShowMedalInfo(FromMessageData<int32_t>(dbIndex), screen->vehicleAchievementsAfter.Get(),
                        screen->vehicleAchievementsBefore.Get());
    }
}

void UIBattleResultsAchievementPageController::OnShowAccountMedalInfo(BaseObject*, void* dbIndex, void*)
{
    if (screen)
    {
        OnShowMedalInfo(FromMessageData<int32_t>(dbIndex), screen->accountAchievementsAfter.Get(),
                        screen->accountAchievementsBefore.Get());
    }
}

// The screen is used without a check here; both tap handlers test it before they call.
void UIBattleResultsAchievementPageController::OnShowMedalInfo(int32_t dbIndex,
                                                               const BattleResultAchievementDescr* current,
                                                               const BattleResultAchievementDescr* previous)
{
    const std::string& name = Dossiers::Instance()->GetAchievementNameByDbIndex(dbIndex);
    // Position minus pivot point is the screen's top left corner: a position and a pivot point of
    // (512, 384) give (0, 0). The dialog gets the screen's full size.
    const auto dialog =
        MakeRef<UIMedalInfoDialog>(Rect(screen->GetPosition() - screen->GetPivotPoint(), screen->GetSize()));
    dialog->SetAchievementDescr(current, previous);
    dialog->SetMedal(name);
    // From here the screen keeps the dialog alive; the local reference ends with this method.
    screen->AddControl(dialog.Get());
    if (UISounds* sounds = UISounds::Instance())
    {
        sounds->PlayButtonOpen();
    }
}

// The control itself stays and only its children go. Calling it twice does no harm, and the
// destructor may well be the second caller. The progress list is left for Init to clear.
void UIBattleResultsAchievementPageController::Deinit()
{
    isInitialized = false;
    if (control)
    {
        control->RemoveAllControls();
    }
    itemPrototype.Reset();
}

void UIBattleResultsAchievementPageController::Refresh()
{
    // Goes first so that Init loads the layout into an empty control.
    Deinit();
    Init();
}
