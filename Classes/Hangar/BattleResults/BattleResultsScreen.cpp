/*
 * Shows one battle's results on tabbed pages and holds the data those pages share. Results come in
 * through SetBattleResultData, either from the opener or from the cache as the answer to
 * RequestRefresh, and the pages get a plain pointer to them. LoadResources creates the pages and
 * the medal records and then selects the personal tab; Refresh hands new results to pages that
 * already exist. TabSwitcherSelectTab alone decides which page is current. UnloadResources drops
 * everything that was built but keeps the results, so a later load can show them again.
 */
#include "Classes/Hangar/BattleResults/BattleResultsScreen.h"

#include "Classes/Common/Dossiers/DossierDescr.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/Hangar/BattleResults/BattleResultAchievementDescr.h"
#include "Classes/Hangar/BattleResults/Details/UIBattleResultsDetailsPageController.h"
#include "Classes/Hangar/BattleResults/UIBattleResultsAchievementPageController.h"
#include "Classes/Hangar/BattleResults/UIBattleResultsPageController.h"
#include "Classes/Hangar/BattleResults/UIBattleResultsPersonalPageController.h"
#include "Classes/Hangar/BattleResults/UIBattleResultsTeamPageController.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Tutorial/Overlay/UIHangarTutorialLayer.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsCache.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/UICommon/Buttons/UITabSwitcher.h"
#include "Classes/UICommon/ControlBinder.h"

using namespace Pelma;

namespace
{
/// Bonus type of battles that have only the player's own page.
constexpr uint32_t kSinglePageBonusType = 6;

// Without a context or a tutorial the action is simply dropped.
void Tell(HangarContext* context, HangarAction action)
{
    if (HangarTutorial* tutorial = context ? context->GetHangarTutorial() : nullptr)
    {
        tutorial->HandleAction(action);
    }
}

// Null as soon as the context, the repository or the cache is missing, so callers test only the
// result.
BattleResultsCache* Cache(HangarContext* context)
{
    AccountRepository* repository = context ? context->GetAccountRepository() : nullptr;
    return repository ? repository->GetBattleResultsCache() : nullptr;
}
} // namespace

// Constructor and destructor are defined here, where the page controllers are complete types. The
// header only declares them, and unique_ptr needs the full type to delete one.
BattleResultsScreen::BattleResultsScreen() = default;

BattleResultsScreen::~BattleResultsScreen() = default;

void BattleResultsScreen::SetBattleResultData(BattleResultsStructs::FullResultData* data)
{
    battleResultData = data;
}

// The screen hands itself over as the receiver of the answer, which is why UnloadResources has to
// take it off the cache again. Without a cache nothing is asked.
void BattleResultsScreen::RequestRefresh(uint64_t arenaUniqueId)
{
    if (BattleResultsCache* cache = Cache(GetHangarContext()))
    {
        cache->Get(arenaUniqueId, this);
    }
}

void BattleResultsScreen::OnBattleResultsReceived(AccountResults::Enum status,
                                                  BattleResultsStructs::FullResultData* record)
{
    // A failed request leaves the results already held, and the pages showing them, untouched.
    if (status < 0 || record == nullptr)
    {
        return;
    }
    SetBattleResultData(record);
    // Unloaded, the screen only keeps the results: its pages and tabs are gone.
    if (resourcesLoaded)
    {
        Refresh();
    }
}

uint32_t BattleResultsScreen::GetFinishReason() const
{
    return battleResultData ? UIBattleResultsHelpers::GetFinishReason(*battleResultData) : 0;
}

DossierDescr* BattleResultsScreen::GetAccountDossierDescr(int64_t accountId) const
{
    const auto found = accountDossiers.find(accountId);
    return found != accountDossiers.end() ? found->second.Get() : nullptr;
}

// The map holds a reference until UnloadResources clears it. A second call for the same account
// replaces the first, and a stored null reads back just like an account that was never fetched.
void BattleResultsScreen::SetAccountDossierDescr(int64_t accountId, DossierDescr* descr)
{
    accountDossiers[accountId] = descr;
}

UIControl* BattleResultsScreen::LoadUIAndFindHeader()
{
    return ControlBinder::Load(this, "BattleResults.yaml").Get("Header");
}

void BattleResultsScreen::LoadResources()
{
    // The lookups below need the layout in place, so the base class goes first.
    LobbyBaseScreen::LoadResources();
    resourcesLoaded = true;
    const ControlBinder ui(this);
    contentControl = ui.Get("Content");

    tabSwitcher = ui.Get<UITabSwitcher>("Tabs");
    SwitchHeaderRightContentToCustomControl(tabSwitcher.Get());
    SetHeaderTitleLocalizeKey("#battle_results:ScreenName");
    // Bonus type 6 hides the tabs, as there is nothing to switch to. With no results yet they stay
    // visible.
    tabSwitcher->SetVisible(!battleResultData || battleResultData->common.bonusType != kSinglePageBonusType);
    // Set before the selection at the end of this method, which is meant to reach
    // TabSwitcherSelectTab.
    tabSwitcher->SetDelegate(this);

    pages.clear();
    // One slot for each page, so that the tag of a tab is also the index of its page.
    pages.resize(PAGE_COUNT);
    pages[PAGE_PERSONAL] = std::make_unique<UIBattleResultsPersonalPageController>(
        GetHangarContext(), this, ui.Get("TabsContent/PersonalPage"), isNewResult);
    pages[PAGE_TEAM] = std::make_unique<UIBattleResultsTeamPageController>(this, ui.Get("TabsContent/TeamPage"));
    pages[PAGE_DETAILS] =
        std::make_unique<UIBattleResultsDetailsPageController>(this, ui.Get("TabsContent/DetailsPage"));
    pages[PAGE_ACHIEVEMENTS] =
        std::make_unique<UIBattleResultsAchievementPageController>(this, ui.Get("TabsContent/AchievementPage"));
    for (const char* name : {"PersonalPage", "TeamPage", "DetailsPage", "AchievementPage"})
    {
        ui.Get(std::string("TabsContent/") + name)->SetVisible(false);
    }
    for (const std::unique_ptr<UIBattleResultsPageController>& page : pages)
    {
        if (page)
        {
            // The pages get a plain pointer, which may be null; battleResultData holds the
            // reference. When the results are replaced, Refresh has to hand out the new pointer.
            page->SetBattleResult(battleResultData.Get());
            page->GetControl()->SetVisible(false);
        }
    }

    BuildAchievements();
    // Without results the outcome counts as a draw. The music is only chosen here; DidAppear plays
    // it.
    battleResult = battleResultData ? UIBattleResultsHelpers::GetBattleResult(*battleResultData) : BattleResult::DRAW;
    switch (battleResult)
    {
    case BattleResult::VICTORY:
        resultMusic = SfxSystem::AFTERSHOT_MUSIC_WIN;
        break;
    case BattleResult::DEFEAT:
        resultMusic = SfxSystem::AFTERSHOT_MUSIC_LOSE;
        break;
    case BattleResult::DRAW:
        resultMusic = SfxSystem::AFTERSHOT_MUSIC_TIE;
        break;
    }
    // Comes last because selecting a tab shows its page at once, and the page must have its data
    // by then.
    tabSwitcher->SelectTabByTag(PAGE_PERSONAL, true);
}

void BattleResultsScreen::UnloadResources()
{
    if (BattleResultsCache* cache = Cache(GetHangarContext()))
    {
        // Taken off before anything is torn down, so that a late answer does not reach a screen
        // without pages.
        cache->RemoveCalbackDelegate(this);
    }
    resourcesLoaded = false;
    ReleaseAchievements();
    // Points into `pages`, so it is cleared before they are destroyed.
    currentPage = nullptr;
    pages.clear();
    if (tabSwitcher)
    {
        // Others may still hold the switcher after this reference is gone, so it must not keep
        // pointing at the screen.
        tabSwitcher->SetDelegate(nullptr);
    }
    tabSwitcher.Reset();
    contentControl.Reset();
    accountDossiers.clear();
    LobbyBaseScreen::UnloadResources();
}

void BattleResultsScreen::Refresh()
{
    // Rebuilt ahead of the pages, so that a page reading the shared medal lists while it refreshes
    // does not find those of the previous results.
    BuildAchievements();
    for (const std::unique_ptr<UIBattleResultsPageController>& page : pages)
    {
        if (page)
        {
            page->SetBattleResult(battleResultData.Get());
            page->Refresh();
        }
    }
    if (tabSwitcher)
    {
        tabSwitcher->SelectTabByTag(PAGE_PERSONAL, true);
    }
}

void BattleResultsScreen::BuildAchievements()
{
    // Done before the check for results: with none, the records are null and the lists empty
    // instead of showing an earlier battle.
    ReleaseAchievements();
    if (!battleResultData)
    {
        return;
    }
    const BattleResultsStructs::PersonalInfo& personal = battleResultData->personal;
    // Each record is read twice, with its values after the battle and before it, so that the two
    // can be compared. The earned lists are taken from the values after it.
    vehicleAchievementsAfter = MakeRef<BattleResultVehicleAchievementDescr>(personal, true);
    vehicleAchievementsBefore = MakeRef<BattleResultVehicleAchievementDescr>(personal, false);
    accountAchievementsAfter = MakeRef<BattleResultAccountAchievementDescr>(personal, true);
    accountAchievementsBefore = MakeRef<BattleResultAccountAchievementDescr>(personal, false);
    UIBattleResultsHelpers::ExtractEarnedAchievementsByDescr(vehicleAchievementsAfter.Get(), earnedVehicleAchievements);
    UIBattleResultsHelpers::ExtractEarnedAchievementsByDescr(accountAchievementsAfter.Get(), earnedAccountAchievements);
}

void BattleResultsScreen::ReleaseAchievements()
{
    vehicleAchievementsAfter.Reset();
    vehicleAchievementsBefore.Reset();
    accountAchievementsAfter.Reset();
    accountAchievementsBefore.Reset();
    earnedVehicleAchievements.clear();
    earnedAccountAchievements.clear();
}

void BattleResultsScreen::TabSwitcherSelectTab(UIControl* tab)
{
    // The old page is hidden before the new tag is looked at, so a null tab or an unknown tag
    // leaves no page current.
    if (currentPage)
    {
        currentPage->Hide();
        currentPage = nullptr;
    }
    const int index = tab ? tab->GetTag() : -1;
    // The size is tested as well as PAGE_COUNT because `pages` is empty while the screen is
    // unloaded: tag 2 is then a valid page but has no slot.
    if (index < 0 || index >= PAGE_COUNT || index >= static_cast<int>(pages.size()))
    {
        return;
    }
    currentPage = pages[index].get();
    if (currentPage)
    {
        currentPage->Show();
    }
}

void BattleResultsScreen::DidAppear()
{
    LobbyBaseScreen::DidAppear();
    // Opened again later, the same results stay silent, since WillDisappear clears isNewResult.
    if (isNewResult && resultMusic.IsValid())
    {
        if (SfxSystem* sounds = SfxSystem::Instance())
        {
            sounds->PlayMusic(resultMusic);
        }
    }
    if (HangarTutorial* tutorial = GetHangarContext() ? GetHangarContext()->GetHangarTutorial() : nullptr)
    {
        tutorial->AttachLayerTo(this);
    }
    Tell(GetHangarContext(), ACTION_BATTLE_RESULTS_SHOWN);
}

void BattleResultsScreen::WillDisappear()
{
    LobbyBaseScreen::WillDisappear();
    isNewResult = false;
    if (HangarTutorial* tutorial = GetHangarContext() ? GetHangarContext()->GetHangarTutorial() : nullptr)
    {
        tutorial->DetachLayerFrom(this);
    }
    if (SfxSystem* sounds = SfxSystem::Instance())
    {
        // Called even when DidAppear started no music.
        sounds->StopCurrentMusic(false);
    }
    Tell(GetHangarContext(), ACTION_BATTLE_RESULTS_HIDDEN);
}

void BattleResultsScreen::HandleBackKey()
{
    // Told before the base class acts on the key, so the tutorial hears of the key ahead of
    // whatever follows from it.
    Tell(GetHangarContext(), ACTION_BATTLE_RESULTS_BACK);
    LobbyBaseScreen::HandleBackKey();
}

void BattleResultsScreen::SetPrevScreenId(ScreenId id)
{
    // A copy for SwitchToPreviousScreen, which must know whether the way back leads to the garage.
    returnScreen = id;
    LobbyBaseScreen::SetPrevScreenId(id);
}

void BattleResultsScreen::SwitchToPreviousScreen()
{
    // What is needed after the switch goes into locals first, so that nothing below the base call
    // touches a member. Resetting returnScreen means that a second switch without a new
    // SetPrevScreenId does not bring up the dialog.
    const bool toGarage = returnScreen == SCREEN_GARAGE;
    returnScreen = SCREEN_UNKNOWN;
    HangarContext* context = GetHangarContext();
    LobbyBaseScreen::SwitchToPreviousScreen();
    if (toGarage)
    {
        UIHangarHelpers::ShowDemoRestrictionDialogIfRequired(context);
    }
}
