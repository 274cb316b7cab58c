/*
 * Runs a page made of four tabs, each with a sub-page controller of its own. Init loads the
 * layout, builds the sub-pages in tag order, hands each the battle result and hides it; after that
 * a tab change hides the current sub-page and shows the one whose index equals the tab's tag. The
 * vector owns the sub-pages, while currentSubPage only points into it, so the two have to be
 * cleared together.
 */
#include "Classes/Hangar/BattleResults/Details/UIBattleResultsDetailsPageController.h"

#include "Classes/Hangar/BattleResults/Details/UIDetailsCreditsPageController.h"
#include "Classes/Hangar/BattleResults/Details/UIDetailsEfficiencyPageController.h"
#include "Classes/Hangar/BattleResults/Details/UIDetailsExperiencePageController.h"
#include "Classes/Hangar/BattleResults/Details/UIDetailsStatisticsPageController.h"
#include "Classes/UICommon/Buttons/UITabSwitcher.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

using namespace Pelma;

UIBattleResultsDetailsPageController::UIBattleResultsDetailsPageController(BattleResultsScreen* screen,
                                                                           UIControl* control)
    : UIBattleResultsPageController(screen, control)
{
}

UIBattleResultsDetailsPageController::~UIBattleResultsDetailsPageController()
{
    // Inside a destructor this call runs this class's own Deinit, while the members it uses still
    // exist.
    Deinit();
}

UIDetailsPageController* UIBattleResultsDetailsPageController::GetSubPage(int tag) const
{
    return tag >= 0 && tag < static_cast<int>(subPages.size()) ? subPages[static_cast<size_t>(tag)].get() : nullptr;
}

void UIBattleResultsDetailsPageController::Init()
{
    UIYamlLoader::Load(control.Get(), GetPathToUIYaml("BattleResultsDetailsPage.yaml"));
    const ControlBinder ui(control.Get());
    auto* tabs = ui.Get<UITabSwitcher>("DetailsTabs");
    tabs->SetDelegate(this);
    const ControlBinder content(ui.Get("DetailsTabsContent"));

    // Without a screen the sub-pages get a null context.
    HangarContext* context = screen ? GetHangarContext() : nullptr;
    subPages.clear();
    subPages.resize(TAB_COUNT);
    subPages[TAB_STATISTICS] =
        std::make_unique<UIDetailsStatisticsPageController>(content.Get("StatisticsPage"), context);
    subPages[TAB_EFFICIENCY] =
        std::make_unique<UIDetailsEfficiencyPageController>(content.Get("EfficiencyPage"), context);
    subPages[TAB_CREDITS] = std::make_unique<UIDetailsCreditsPageController>(content.Get("CreditsPage"), context);
    subPages[TAB_EXPERIENCE] =
        std::make_unique<UIDetailsExperiencePageController>(content.Get("ExperiencePage"), context);
    for (const std::unique_ptr<UIDetailsPageController>& page : subPages)
    {
        page->SetBattleResult(battleResultData.Get());
        page->GetControl()->SetVisible(false);
    }
    // Comes after the loop, because TabSwitcherSelectTab can only show a page that is already in
    // subPages, and the loop would hide it again.
    tabs->SelectTabByTag(TAB_STATISTICS, true);
    isInitialized = true;
}

void UIBattleResultsDetailsPageController::TabSwitcherSelectTab(UIControl* tab)
{
    if (currentSubPage)
    {
        currentSubPage->Hide();
        currentSubPage = nullptr;
    }
    // The unsigned cast lets one comparison reject both ends: a tag of -1 turns into a huge
    // number, and no tab at all counts as TAB_COUNT, which is 4. In both cases no sub-page stays
    // current.
    const unsigned tag = tab ? static_cast<unsigned>(tab->GetTag()) : static_cast<unsigned>(TAB_COUNT);
    if (tag >= static_cast<unsigned>(TAB_COUNT) || tag >= subPages.size())
    {
        return;
    }
    currentSubPage = subPages[tag].get();
    if (currentSubPage)
    {
        currentSubPage->Show();
    }
}

void UIBattleResultsDetailsPageController::Deinit()
{
    isInitialized = false;
    // Dropped before the vector is cleared, or it would point to a destroyed sub-page.
    currentSubPage = nullptr;
    // The sub-pages go first: they still unhook themselves from controls of the layout.
    subPages.clear();
    if (control)
    {
        if (auto* tabs = control->FindByName<UITabSwitcher>("DetailsTabs"))
        {
            // The switcher was given a pointer to this object in Init; it must not keep it if it
            // outlives the controller.
            tabs->SetDelegate(nullptr);
        }
        control->RemoveAllControls();
    }
}

void UIBattleResultsDetailsPageController::Refresh()
{
    // Tearing down first keeps the new layout from being loaded over the old one. Init then asks
    // for the statistics tab, whichever was open before.
    Deinit();
    Init();
}
