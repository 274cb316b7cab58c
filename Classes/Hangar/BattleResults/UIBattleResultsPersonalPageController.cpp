/*
 * Fills and animates the player's own page of the battle results: banner, medals, earnings for
 * both account types, and the buttons for sharing and premium. Init looks up the controls and
 * fills them from battleResultData, and the base class calls it before WillBecomeVisible, which
 * starts the animations on those controls once. Refresh repeats Init, so the steps in it must cope
 * with what an earlier run left behind. Sharing runs through a chain of callbacks: the post's
 * answer marks the result as shared and then tries to bind the account, and the fade started by
 * the press is lifted where the chain ends.
 */
#include "Classes/Hangar/BattleResults/UIBattleResultsPersonalPageController.h"

#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Facebook/FacebookBindingHelper.h"
#include "Classes/Facebook/FacebookBridge.h"
#include "Classes/Framework/AppContext.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/BattleResults/BattleResultAchievementDescr.h"
#include "Classes/Hangar/BattleResults/BattleResultsScreen.h"
#include "Classes/Hangar/BattleResults/BattleResultsShareControl.h"
#include "Classes/Hangar/BattleResults/ExcellentBattleController.h"
#include "Classes/Hangar/BattleResults/UIAnimatedNumber.h"
#include "Classes/Hangar/BattleResults/UIBattleResultsHelpers.h"
#include "Classes/Hangar/BattleResults/UIScrollableMedalContainer.h"
#include "Classes/Hangar/Carousel/UIBigVehicleCell.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Profile/UIMedalInfoDialog.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Tutorial/TutorialIds.h"
#include "Classes/Hangar/Tutorial/TutorialUtils.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/Lobby/Quests/BattleResults/UIBattleResultsQuests.h"
#include "Classes/Lobby/Quests/QuestsSlotsManager.h"
#include "Classes/Lobby/Quests/Screens/UIQuestSlot.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsCache.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/NQ/Account/Quests/QuestsData.h"
#include "Classes/NQ/Account/Quests/QuestsStructs.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Layout/LinearLayout.h"
#include "Classes/UICommon/Layout/UILayoutControl.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/Image.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIPackage.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

using namespace Pelma;
using UIBattleResultsHelpers::SetLabelText;

namespace
{
/// Bonus types whose results may not be shared: training battles and those with one page only.
constexpr uint32_t kUnshareableBonusTypes[] = {6, 20};
// Background alpha of the column for the account type that the player did not have in the battle.
constexpr float kOtherAccountTypeAlpha = 0.25f;
constexpr char kQuestsOverlayLayout[] = "~res:/UI/Screens/Lobby/Quests/BattleResultsQuests.yaml";
constexpr float kQuestCardsGap = 50.0f;

// A missing context or tutorial counts as no tutorial.
bool TutorialActive(HangarContext* context)
{
    const HangarTutorial* tutorial = context ? context->GetHangarTutorial() : nullptr;
    return tutorial && tutorial->IsTutorialActive();
}

// Replaces only the alpha and keeps the background's colour. A column without a Content child, or
// without a background, is left as it is.
void SetColumnAlpha(UIControl* content, float alpha)
{
    if (content && content->GetBackground())
    {
        Color color = content->GetBackground()->GetColor();
        color.a = alpha;
        content->GetBackground()->SetColor(color);
    }
}
} // namespace

UIBattleResultsPersonalPageController::UIBattleResultsPersonalPageController(HangarContext* hangarContext,
                                                                             BattleResultsScreen* screen,
                                                                             UIControl* control, bool isNewResult)
    : UIBattleResultsPageController(screen, control)
    , isNewResult(isNewResult)
    , hangarContext(hangarContext)
{
}

// The share button and the excellent-battle controller go first, while the base class still holds
// the screen and the result that the controller was built with.
UIBattleResultsPersonalPageController::~UIBattleResultsPersonalPageController()
{
    isInitialized = false;
    shareButton.Reset();
    excellentBattleController.Reset();
}

// The word becomes part of a layout's file name, as in BattleResultsBannerWin.yaml. Any value
// other than victory or defeat gets the tie banner.
std::string UIBattleResultsPersonalPageController::BannerName(BattleResult::Enum result)
{
    switch (result)
    {
    case BattleResult::VICTORY:
        return "Win";
    case BattleResult::DEFEAT:
        return "Lose";
    default:
        return "Tie";
    }
}

namespace
{
// Ending of the localisation keys that differ by outcome. An unknown value adds nothing, so the
// plain key is looked up.
std::string Suffix(BattleResult::Enum result)
{
    switch (result)
    {
    case BattleResult::VICTORY:
        return "_Win";
    case BattleResult::DEFEAT:
        return "_Lose";
    case BattleResult::DRAW:
        return "_Tie";
    default:
        return {};
    }
}
} // namespace

std::string UIBattleResultsPersonalPageController::ResultKey(BattleResult::Enum result)
{
    return "#battle_results:Result" + Suffix(result);
}

// Only reasons 1 and 2 have a text per outcome: reason 1 with a victory gives
// "#battle_results:Reason_extermination_Win". A reason outside 0 to 5 gives an empty key, which
// InitBanner shows as a blank label.
std::string UIBattleResultsPersonalPageController::ReasonKey(BattleResult::Enum result, uint32_t finishReason)
{
    switch (finishReason)
    {
    case 0:
        return "#battle_results:Reason_unknown";
    case 1:
        return "#battle_results:Reason_extermination" + Suffix(result);
    case 2:
        return "#battle_results:Reason_base" + Suffix(result);
    case 3:
        return "#battle_results:Reason_timeout";
    case 4:
        return "#battle_results:Reason_failure";
    case 5:
        return "#battle_results:Reason_technical";
    default:
        return {};
    }
}

// The factor is in tenths. 10 means no bonus and gives an empty text, which blanks the label; 20
// is shown as 2.
WideString UIBattleResultsPersonalPageController::XpFactorText(int32_t dailyXPFactor10)
{
    if (dailyXPFactor10 == 10)
    {
        return {};
    }
    return StringFormat(LocalizedString("XP_FACTOR_FORMAT"), "xpFactor:%.0f",
                        static_cast<double>(static_cast<float>(dailyXPFactor10) / 10.0f));
}

void UIBattleResultsPersonalPageController::Init()
{
    InitBanner();
    InitMedals();
    InitExpAndCredits();

    const ControlBinder ui(control.Get());
    const BattleResultsStructs::FullResultData* data = battleResultData.Get();
    // Points into data, so the two are null together; the code below tests personal and then uses
    // data freely.
    const BattleResultsStructs::PersonalInfo* personal = data ? &data->personal : nullptr;

    if (auto* cell = ui.Find<UIBigVehicleCell>("BigVehicleCell/Content"); cell && personal)
    {
        cell->ApplyVehicle(personal->typeCompDescr, static_cast<float>(personal->dailyXPFactor10 / 10));
    }

    // Without a result both pointers are null and the status text is empty.
    SetLabelText(ui.Get("PlayerInfo/StatusText"), UIBattleResultsHelpers::GetVehicleDeathReasonText(data, personal));
    const BattleResultsStructs::PlayerInfo* player = nullptr;
    if (personal)
    {
        // If the account is not among the players, player stays null and GetPlayerName gives the
        // unknown name.
        if (const auto found = data->players.find(personal->accountDBID); found != data->players.end())
        {
            player = &found->second;
        }
    }
    SetLabelText(ui.Get("PlayerInfo/PlayerName"), UIBattleResultsHelpers::GetPlayerName(player));

    // The account type during the battle, which may differ from the present one that decides on
    // the premium button.
    const bool premiumBattle = personal && personal->isPremium;
    const WideString accountType =
        LocalizedString(premiumBattle ? "#battle_results:PremiumAccount" : "#battle_results:BaseAccount");
    if (UIControl* accountInfo = ui.Get("AccountInfo"))
    {
        SetLabelText(accountInfo->FindByName("Label", false),
                     StringFormat(LocalizedString("#battle_results:YourAccountType"), "accountType:%ls", accountType));
    }

    shareButton = ui.Get("ShareButton");
    // Init runs again on each Refresh, so the earlier handler is cleared before a new one is
    // added.
    shareButton->RemoveAllEvents();
    shareButton->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE,
                          Message(this, &UIBattleResultsPersonalPageController::OnShareButtonPressed));
    const BattleResultsCache* cache = hangarContext && hangarContext->GetAccountRepository()
                                          ? hangarContext->GetAccountRepository()->GetBattleResultsCache()
                                          : nullptr;
    // FacebookPostCallback sets this mark in the cache, so a result shared earlier offers no
    // button when it is opened again.
    const bool shared = data && cache && cache->IsResultShared(data->arenaUniqueID);
    bool unshareable = false;
    for (const uint32_t type : kUnshareableBonusTypes)
    {
        unshareable = unshareable || (data && data->common.bonusType == type);
    }
    // Also enables the button again if a press for an earlier result had disabled it.
    shareButton->SetDisabled(shared);
    shareButton->SetVisible(!shared && !unshareable && !TutorialActive(hangarContext.Get()));

    // Only right after the battle: results opened again later offer nothing.
    if (isNewResult && data && data->personal.excellentBattle.available)
    {
        excellentBattleController =
            MakeRef<ExcellentBattleController>(screen.Get(), control.Get(), battleResultData.Get());
    }
    // Tells Show that the page is built; without it the next showing would run Init again.
    isInitialized = true;
}

// Without a result the page gets the tie banner and the tie text.
void UIBattleResultsPersonalPageController::InitBanner()
{
    const ControlBinder ui(control.Get());
    const BattleResultsStructs::FullResultData* data = battleResultData.Get();
    const BattleResult::Enum result = data ? UIBattleResultsHelpers::GetBattleResult(*data) : BattleResult::DRAW;

    UIControl* banner = ui.Get("Banner");
    // The layout is loaded into a temporary holder, and only its HeadBackground moves to the
    // page's banner; the rest goes away with the holder.
    const RefPtr<UIControl> holder = MakeRef<UIControl>();
    UIYamlLoader::Load(holder.Get(), GetPathToUIYaml("BattleResultsBanner" + BannerName(result) + ".yaml"));
    if (UIControl* background = holder->FindByName("HeadBackground"))
    {
        // Holds the background while it changes parents, so its life does not hang on the holder's
        // reference.
        const RefPtr<UIControl> keep(background);
        // Removes what an earlier Init added, or backgrounds would pile up with each Refresh.
        while (UIControl* old = banner->FindByName("HeadBackground", false))
        {
            banner->RemoveControl(old);
        }
        banner->AddControl(background);
        // Placed behind the banner's other children, so that it does not cover them.
        banner->BringChildBack(background);
        // With the pivot in the middle, the background scales around its centre and stays centred
        // in the banner.
        background->SetPivotPoint(background->GetSize() / 2.0f);
        background->SetAnchor(UIControl::Anchor::VCenter, 0);
        background->SetAnchor(UIControl::Anchor::HCenter, 0);
        const float width = background->GetSize().x;
        // One scale for both axes fits the width and keeps the proportions: a background 1000 wide
        // in a banner of 1500 is scaled by 1.5. A width of zero leaves it unscaled, which avoids a
        // division by zero.
        const float scale = width > 0 ? banner->GetSize().x / width : 1.0f;
        background->SetScale(Vector2(scale, scale));
    }

    // The reason is the screen's, not read from the result here. Without a screen it is 0, the
    // unknown reason.
    const uint32_t reason = screen ? screen->GetFinishReason() : 0;
    SetLabelText(ui.Get("BattleResultTextHolder/ResultText"), LocalizedString(ResultKey(result)));
    const std::string reasonKey = ReasonKey(result, reason);
    SetLabelText(ui.Get("BattleResultTextHolder/ReasonText"),
                 reasonKey.empty() ? WideString() : LocalizedString(reasonKey));
}

void UIBattleResultsPersonalPageController::InitMedals()
{
    const ControlBinder ui(control.Get());
    UIControl* strip = ui.Get("ScrollableMedalContainer");
    UIControl* banner = ui.Get("Banner");
    // Every refill starts from the banner's height in the layout, not from the one the last refill left.
    if (bannerLayoutHeight < 0.0f)
    {
        // A negative height means not measured yet. The first run sees the height from the layout,
        // before the code below changes it.
        bannerLayoutHeight = banner->GetSize().y;
    }
    banner->SetSize(Vector2(banner->GetSize().x, bannerLayoutHeight));
    medals = ui.Get<UIScrollableMedalContainer>("ScrollableMedalContainer/Content");

    // The strip appears for medals, for the quests bag or for both. A battle without medals still
    // shows it if a quest moved on.
    const bool questsBag = CanShowSlotQuestsBag();
    const bool show = screen && (!screen->earnedVehicleAchievements.empty() || questsBag);
    strip->SetVisible(show);
    if (show)
    {
        medals->InitContent(screen->GetBattleResult(), screen->earnedVehicleAchievements,
                            screen->vehicleAchievementsAfter.Get());
        medals->ShowQuestsBag(questsBag);
        medals->onMedalPressed = Message(this, &UIBattleResultsPersonalPageController::OnShowFullMedalInfo);
        // An empty message clears the handler that an earlier refill may have set.
        medals->onQuestsPressed =
            questsBag ? Message(this, &UIBattleResultsPersonalPageController::OnShowQuests) : Message();
        // The banner gives up half of the strip's height: with a layout height of 300 and a strip
        // of 100 it becomes 250.
        banner->SetSize(Vector2(banner->GetSize().x, bannerLayoutHeight - strip->GetSize().y / 2.0f));
    }
    else
    {
        UIControl* texts = ui.Get("Banner/BattleResultTextHolder");
        // With the strip hidden, the texts move to half of the banner's full height.
        texts->SetPosition(Vector2(texts->GetPosition().x, banner->GetSize().y / 2.0f));
    }
}

// InitMedals sets medals even when it hides the strip, so the visibility has to be tested as well
// as the pointer.
void UIBattleResultsPersonalPageController::StartMedalAnimations()
{
    if (medals && control->FindByName("ScrollableMedalContainer")->GetVisible())
    {
        medals->StartAnimation();
    }
}

void UIBattleResultsPersonalPageController::StopMedalAnimations()
{
    if (medals)
    {
        medals->StopAnimation();
    }
}

// The strip sends the medal's database index as the message data. An index without a name, or a
// page without a screen, opens nothing.
void UIBattleResultsPersonalPageController::OnShowFullMedalInfo(BaseObject*, void*, void* dbIndex)
{
    const std::string& name = Dossiers::Instance()->GetAchievementNameByDbIndex(FromMessageData<int32_t>(dbIndex));
    if (!screen || name.empty())
    {
        return;
    }
    // Position less pivot is the screen's top left corner, so the dialog covers the screen
    // exactly.
    const auto dialog =
        MakeRef<UIMedalInfoDialog>(Rect(screen->GetPosition() - screen->GetPivotPoint(), screen->GetSize()));
    dialog->SetAchievementDescr(screen->vehicleAchievementsAfter.Get(), nullptr);
    dialog->SetMedal(name);
    screen->AddControl(dialog.Get());
    if (UISounds* sounds = UISounds::Instance())
    {
        sounds->PlayButtonOpen();
    }
}

void UIBattleResultsPersonalPageController::OnShowQuests(BaseObject*, void*, void*)
{
    if (UISounds* sounds = UISounds::Instance())
    {
        sounds->PlayButtonOpen();
    }
    LobbyBaseScreen::Open(SCREEN_QUESTS, BattleResultsScreen::SCREEN_ID);
}

// Fills two columns from the same result, one for a basic and one for a premium account, and dims
// the one that does not match the battle. The control lookups here also supply Numbers, so the
// animations depend on this having run.
void UIBattleResultsPersonalPageController::InitExpAndCredits()
{
    const ControlBinder ui(control.Get());
    UIControl* without = ui.Get("WithoutPremium");
    UIControl* with = ui.Get("WithPremium");
    UIControl* withoutContent = without->FindByName("Content", false);
    UIControl* withContent = with->FindByName("Content", false);
    // Paths are resolved inside the column's Content child if it has one, otherwise inside the
    // column itself.
    const ControlBinder basic(withoutContent ? withoutContent : without);
    const ControlBinder premium(withContent ? withContent : with);
    experienceWithoutPremium = basic.Get<UIAnimatedNumber>("Experience/Value");
    experienceCurrencyWithoutPremium = basic.Get("Experience/Currency");
    creditsWithoutPremium = basic.Get<UIAnimatedNumber>("Credits/Value");
    creditsCurrencyWithoutPremium = basic.Get("Credits/Currency");
    textLabelWithoutPremium = basic.Get("TextLabel");
    experienceWithPremium = premium.Get<UIAnimatedNumber>("Experience/Value");
    experienceCurrencyWithPremium = premium.Get("Experience/Currency");
    creditsWithPremium = premium.Get<UIAnimatedNumber>("Credits/Value");
    creditsCurrencyWithPremium = premium.Get("Credits/Currency");
    textLabelWithPremium = premium.Get("TextLabel");

    const BattleResultsStructs::FullResultData* data = battleResultData.Get();
    // Used when there is no result, so that the code below needs no null tests. It is declared
    // before info because info may refer to it.
    BattleResultsStructs::PersonalInfo empty;
    const BattleResultsStructs::PersonalInfo& info = data ? data->personal : empty;

    const auto show = [](UIAnimatedNumber* number, int32_t value) {
        number->Reset();
        // A negative amount is shown as 0; cast directly, -1 would become 4294967295.
        number->SetValue(static_cast<uint32_t>(std::max(value, 0)));
    };
    // These are the earned amounts, before penalties and automatic costs, not the totals that
    // reach the account.
    show(experienceWithoutPremium, UIBattleResultsHelpers::CalculateEarnedExperience(info, false));
    show(creditsWithoutPremium, UIBattleResultsHelpers::CalculateEarnedCredits(info, false));
    HangarTutorial* tutorial = hangarContext ? hangarContext->GetHangarTutorial() : nullptr;
    if (tutorial && tutorial->IsTutorialActive() && !tutorial->IsLessonCompleted(TutorialIds::LESSON_EXCELLENT_BATTLE))
    {
        // The tutorial's first battle shows what premium would have paid for it, the same for every player.
        int credits = 0;
        int experience = 0;
        TutorialUtils::GetEarnedWithPremiumForBattle1(tutorial, credits, experience);
        show(experienceWithPremium, experience);
        show(creditsWithPremium, credits);
    }
    else
    {
        show(experienceWithPremium, UIBattleResultsHelpers::CalculateEarnedExperience(info, true));
        show(creditsWithPremium, UIBattleResultsHelpers::CalculateEarnedCredits(info, true));
    }

    // Both columns carry the same daily factor, since it does not depend on the account type.
    const WideString factor = XpFactorText(info.dailyXPFactor10);
    for (UIControl* currency : {experienceCurrencyWithoutPremium, experienceCurrencyWithPremium})
    {
        SetLabelText(currency->FindByName("Label", false), factor);
    }
    // Laid out after the numbers and the factor labels are set, because their new contents can
    // change the space they need.
    for (UIControl* block :
         {basic.Get("Experience"), premium.Get("Experience"), basic.Get("Credits"), premium.Get("Credits")})
    {
        block->UpdateChildrenLayout();
    }

    // The column of the battle's account type keeps a full background, even if the account has
    // changed since.
    SetColumnAlpha(withoutContent, info.isPremium ? kOtherAccountTypeAlpha : 1.0f);
    SetColumnAlpha(withContent, info.isPremium ? 1.0f : kOtherAccountTypeAlpha);

    AccountRepository* account = hangarContext ? hangarContext->GetAccountRepository() : nullptr;
    // The account's status now, not during the battle. While the account or its statistics are
    // missing it counts as basic, so outside the tutorial the button is shown.
    const bool premiumNow = account && account->GetStatsData() && account->GetStatsData()->IsPremiumAccount();
    UIControl* buyPremium = ui.Get("BuyPremiumButton");
    buyPremium->SetVisible(!premiumNow && !TutorialActive(hangarContext.Get()));
    // Clears the handler from an earlier Init, as for the share button.
    buyPremium->RemoveAllEvents();
    buyPremium->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE,
                         Message(this, &UIBattleResultsPersonalPageController::OnBuyPremiumPressed));
}

// Starts the animations at most once in the controller's life: animationsStarted is not cleared by
// Deinit or on hiding, so coming back to the tab does not replay them. An old result plays them
// only if the developer option asks for it.
void UIBattleResultsPersonalPageController::WillBecomeVisible()
{
    const GameOptions* options = GameOptions::Instance();
    const bool always = options && options->battleResults.alwaysPlayAnimations;
    if (!(isNewResult || always) || animationsStarted)
    {
        return;
    }
    for (UIAnimatedNumber* number : Numbers())
    {
        if (number)
        {
            number->StartAnimation(0.1f, 2.0f);
        }
    }
    StartMedalAnimations();
    if (excellentBattleController)
    {
        excellentBattleController->StartAnimation();
    }
    const QuestsSlotsManager* slots = hangarContext ? hangarContext->GetQuestsSlotsManager() : nullptr;
    // The two branches yield a temporary vector, so the loop walks a copy of the list that lives
    // until the loop ends. A pointer to change must not be kept beyond it.
    for (const BattleResultsStructs::QuestProgressChange& change :
         battleResultData ? battleResultData->personal.questsProgress
                          : std::vector<BattleResultsStructs::QuestProgressChange>())
    {
        // One known quest with a bonus is enough to open the overlay, which gathers its cards
        // itself; hence the break, or it would open once per quest.
        if (slots && slots->GetQuestDescr(change.questId) && change.after.GetBonusCount() > 0)
        {
            ShowSlotQuestsAnimation();
            break;
        }
    }
    animationsStarted = true;
}

// Stops what is running but leaves animationsStarted set, so the next showing does not start it
// again.
void UIBattleResultsPersonalPageController::WillBecomeInvisible()
{
    for (UIAnimatedNumber* number : Numbers())
    {
        if (number)
        {
            number->StopAnimation();
        }
    }
    StopMedalAnimations();
    if (excellentBattleController)
    {
        excellentBattleController->StopAnimation();
    }
}

// The entries are set by InitExpAndCredits, and callers test each for null.
std::array<UIAnimatedNumber*, 4> UIBattleResultsPersonalPageController::Numbers() const
{
    return {experienceWithoutPremium, creditsWithoutPremium, experienceWithPremium, creditsWithPremium};
}

// Clears the flag so that the next Show rebuilds the page. The measured bannerLayoutHeight stays,
// as the banner may already be shorter than in the layout and could not be measured again.
void UIBattleResultsPersonalPageController::Deinit()
{
    isInitialized = false;
    shareButton.Reset();
    excellentBattleController.Reset();
}

// Builds the page at once, even if it is hidden, and does not restart the animations.
void UIBattleResultsPersonalPageController::Refresh()
{
    Deinit();
    Init();
}

// True as soon as one quest known to the slots manager moved forward or earned a bonus in this
// battle.
bool UIBattleResultsPersonalPageController::CanShowSlotQuestsBag() const
{
    const QuestsSlotsManager* slots = hangarContext ? hangarContext->GetQuestsSlotsManager() : nullptr;
    if (!slots || !battleResultData)
    {
        return false;
    }
    for (const BattleResultsStructs::QuestProgressChange& change : battleResultData->personal.questsProgress)
    {
        const QuestsStructs::QuestDescr* quest = slots->GetQuestDescr(change.questId);
        if (!quest)
        {
            continue;
        }
        int32_t before = 0;
        int32_t after = 0;
        int32_t required = 0;
        quest->GetProgressValues(change.before, before, required);
        quest->GetProgressValues(change.after, after, required);
        // A rise from 3 to 5 counts, and 5 to 5 without a bonus does not. The bonus test also
        // catches a quest whose value did not rise, such as 4 before and 0 after with a bonus
        // count of 1.
        if (before < after || change.after.GetBonusCount() > 0)
        {
            return true;
        }
    }
    return false;
}

// Puts an overlay on the screen with one card for each quest completed in the battle. If a layout
// or one of its controls is missing, it returns before anything is added or reported as shown.
void UIBattleResultsPersonalPageController::ShowSlotQuestsAnimation()
{
    QuestsSlotsManager* slots = hangarContext ? hangarContext->GetQuestsSlotsManager() : nullptr;
    AccountRepository* account = hangarContext ? hangarContext->GetAccountRepository() : nullptr;
    if (!screen || !slots || !account || !battleResultData)
    {
        return;
    }
    const RefPtr<UIPackage> overlayPackage = screen->LoadPackage(FilePath(kQuestsOverlayLayout));
    const RefPtr<UIPackage> slotPackage = screen->LoadPackage(FilePath(UIQuestSlot::PACKAGE));
    auto* quests = overlayPackage ? overlayPackage->GetControl<UIBattleResultsQuests>("Screen") : nullptr;
    UIControl* prototype = slotPackage ? slotPackage->GetControl("QuestSlot") : nullptr;
    auto* cards = quests ? dynamic_cast<UILayoutControl*>(quests->FindByPath("QuestsContainer/Quests")) : nullptr;
    if (!prototype || !cards)
    {
        return;
    }
    // Holds the overlay from here on, apart from the package it came from.
    const RefPtr<UIBattleResultsQuests> keep(quests);
    quests->SetRect(Rect(Vector2(), screen->GetSize()));
    auto layout = std::make_unique<LinearLayout>(LinearLayout::DIRECTION_HORIZONTAL, LinearLayout::RESIZE_SELF,
                                                 LinearLayout::RESIZE_NOTHING, LinearLayout::ALIGN_CENTER,
                                                 LinearLayout::ALIGN_CENTER);
    layout->spacing = kQuestCardsGap;
    cards->SetLayout(std::move(layout));

    // In the order of their slots.
    std::vector<const BattleResultsStructs::QuestProgressChange*> changes;
    for (const BattleResultsStructs::QuestProgressChange& change : battleResultData->personal.questsProgress)
    {
        // Only pointers are sorted, so the result's own list keeps its order; they stay valid
        // while that list is unchanged.
        changes.push_back(&change);
    }
    const QuestsData* questsData = account->GetQuestsData();
    // A stable sort keeps quests with the same slot index in the order the result gave them.
    std::stable_sort(changes.begin(), changes.end(), [questsData](const auto* a, const auto* b) {
        return questsData->GetQuestSlotIndex(a->questId) < questsData->GetQuestSlotIndex(b->questId);
    });
    std::set<std::string> shown;
    for (const BattleResultsStructs::QuestProgressChange* change : changes)
    {
        const QuestsStructs::QuestDescr* descr = slots->GetQuestDescr(change->questId);
        if (!descr)
        {
            continue;
        }
        const QuestsStructs::Quest quest(*descr, change->after);
        // The status follows from the progress after the battle; a quest that only moved forward
        // gets no card.
        if (quest.GetStatus() != QuestsStructs::QUEST_COMPLETED)
        {
            continue;
        }
        const RefPtr<UIQuestSlot> card = prototype->CloneAs<UIQuestSlot>();
        if (!card)
        {
            continue;
        }
        card->SetPackageLoader(screen.Get());
        card->SetQuest(&quest);
        cards->AddControl(card.Get());
        shown.insert(change->questId);
    }
    // Only quests that really got a card are reported; one skipped above is left out of the set.
    if (!shown.empty())
    {
        slots->ProcessShownQuests(shown);
    }
    // The row sizes itself to its cards, so it is laid out first and the container around it
    // second.
    cards->UpdateLayout();
    if (UIControl* container = quests->FindByName("QuestsContainer", false))
    {
        container->UpdateChildrenLayout();
    }
    // The overlay joins the screen before its animation starts, and the animation is given the
    // page's quests button.
    screen->AddControl(quests);
    quests->StartAnim(control->FindByName("QuestsButton"));
}

void UIBattleResultsPersonalPageController::OnShareButtonPressed(BaseObject*, void*, void*)
{
    FacebookBridge* social =
        hangarContext && hangarContext->GetAppContext() ? hangarContext->GetAppContext()->GetFacebookBridge() : nullptr;
    if (!social || !shareButton)
    {
        return;
    }
    // Stays disabled until the answer arrives, so a second press cannot post the same result
    // twice; a failed post enables it again.
    shareButton->SetDisabled(true);
    // FacebookPostCallback or FacebookAutobindingCallback lifts this fade, so a new way out of
    // either must lift it too.
    ScreensFlow::Instance()->StartFading(L"");
    const RefPtr<Image> picture = BattleResultsShareControl::MakePicture(hangarContext.Get(), battleResultData.Get());
    // Answers that come after the page has gone, or while another screen is shown, change nothing.
    social->PostImage(picture, [this, alive = std::weak_ptr(lifetime)](FacebookResultCode code) {
        // The weak pointer expires together with the page. It is tested before the captured this
        // is used, which would otherwise point to a destroyed page.
        if (!alive.expired() && Screens::GetCurrentId() == BattleResultsScreen::SCREEN_ID)
        {
            FacebookPostCallback(code);
        }
    });
    // The context is not null here, since the bridge was reached through it. The tutorial hears of
    // the press, whether or not the post succeeds.
    if (HangarTutorial* tutorial = hangarContext->GetHangarTutorial())
    {
        tutorial->HandleAction(ACTION_RESULTS_SHARED);
    }
}

// On failure the player may try again. On success the result is marked and the button hidden, and
// the fade stays on while the account is being bound.
void UIBattleResultsPersonalPageController::FacebookPostCallback(FacebookResultCode code)
{
    if (code != FacebookResultCode::Success)
    {
        Logger::Error("Facebook: could not share battle results.");
        if (shareButton)
        {
            shareButton->SetDisabled(false);
        }
        ScreensFlow::Instance()->StopFading();
        return;
    }
    Logger::Debug("Facebook: battle results have been shared successfully.");
    AccountRepository* account = hangarContext ? hangarContext->GetAccountRepository() : nullptr;
    if (account && battleResultData)
    {
        // Init reads this mark, so the button stays hidden when the result is opened again.
        account->GetBattleResultsCache()->MarkResultAsShared(battleResultData->arenaUniqueID);
    }
    if (shareButton)
    {
        shareButton->SetVisible(false);
    }
    FacebookBindingHelper* binding = hangarContext ? hangarContext->GetFacebookBindingHelper() : nullptr;
    if (!binding)
    {
        // Without a binding helper no further callback will come, so the fade has to end here.
        ScreensFlow::Instance()->StopFading();
        return;
    }
    // This answer comes later as well, so it repeats the guard of the post's callback.
    binding->BindAccountToFacebook([this, alive = std::weak_ptr(lifetime)](bool bound) {
        if (!alive.expired() && Screens::GetCurrentId() == BattleResultsScreen::SCREEN_ID)
        {
            FacebookAutobindingCallback(bound);
        }
    });
}

// Last step of sharing. The fade ends whether or not the account was bound; only a successful
// binding brings up the dialog.
void UIBattleResultsPersonalPageController::FacebookAutobindingCallback(bool bound)
{
    if (bound)
    {
        if (FacebookBindingHelper* binding = hangarContext ? hangarContext->GetFacebookBindingHelper() : nullptr)
        {
            binding->ShowAutobindDialog();
        }
    }
    ScreensFlow::Instance()->StopFading();
}

void UIBattleResultsPersonalPageController::OnBuyPremiumPressed(BaseObject*, void*, void*)
{
    UIBattleResultsHelpers::OpenPremiumShop(hangarContext.Get());
}
