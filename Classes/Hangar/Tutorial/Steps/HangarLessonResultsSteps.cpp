/*
 * Shows battle results with changed figures, first as without premium and then, on a tap, as with
 * it. The first step puts a reduced copy on the results screen, either at once or after the cache
 * has answered and the screen has switched. The second reads that screen's record, lays an offer
 * over it and finishes; the offer's button replaces the record with a scaled-up copy. Both end
 * without effect when the data or the screen they need is missing.
 */
#include "Classes/Hangar/Tutorial/Steps/HangarLessonResultsSteps.h"

#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Hangar/BattleResults/BattleResultsScreen.h"
#include "Classes/Hangar/BattleResults/UIBattleResultsHelpers.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Tutorial/Overlay/UIHangarTutorialLayer.h"
#include "Classes/Hangar/Tutorial/TutorialUtils.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsCache.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIYamlLoader.h"
#include "Engine/UI/UIControlSystem.h"

using namespace Pelma;
using BattleResultsStructs::FullResultData;

namespace
{
/// Rounds as the results always have: a little below a half goes up.
constexpr float kRounding = 0.49f;

// The cast drops the fraction after the addition, so 666.67 becomes 667.16 and then 667, while
// 1000.5 becomes 1000.99 and then 1000.
int32_t Scaled(float value)
{
    return static_cast<int32_t>(value + kRounding);
}

BattleResultsCache* ResultsCache()
{
    const AccountRepository* repository = AccountSingleton::Instance()->GetAccountRepository();
    return repository ? repository->GetBattleResultsCache() : nullptr;
}

BattleResultsScreen* ResultsScreen()
{
    return Screens::Get<BattleResultsScreen>(SCREEN_BATTLE_RESULTS);
}

void SetValue(UIControl* root, const char* path, int value)
{
    if (auto* text = dynamic_cast<UIStaticText*>(root->FindByPath(path)))
    {
        text->SetText(Format(L"%i", value));
    }
}
} // namespace

TryToShowAnyBattleResultsFakedStep::~TryToShowAnyBattleResultsFakedStep()
{
    // A lesson ended while the cache was answering, or before the switch, must not be called afterwards.
    StopListening();
}

// Each flag is cleared as it is read, so a second call, such as the destructor's after the switch,
// removes nothing twice. A cache or control system that is no longer there is passed over.
void TryToShowAnyBattleResultsFakedStep::StopListening()
{
    if (std::exchange(isWaitingForCache, false))
    {
        if (BattleResultsCache* cache = ResultsCache())
        {
            cache->RemoveCalbackDelegate(this);
        }
    }
    if (std::exchange(isWaitingForSwitch, false))
    {
        if (UIControlSystem* controls = UIControlSystem::Instance())
        {
            controls->RemoveScreenSwitchListener(this);
        }
    }
}

// Field by field: a part added to FullResultData has to be added here too, or the copies on screen
// will lack it.
RefPtr<FullResultData> TryToShowAnyBattleResultsFakedStep::Copy(const FullResultData& data)
{
    auto copy = MakeRef<FullResultData>();
    copy->arenaUniqueID = data.arenaUniqueID;
    copy->personal = data.personal;
    copy->common = data.common;
    copy->players = data.players;
    copy->vehicles = data.vehicles;
    return copy;
}

RefPtr<FullResultData> TryToShowAnyBattleResultsFakedStep::Reduced(const FullResultData& data)
{
    // The scaling works on a copy, so the record passed in keeps its figures. From 30000 credits
    // and 1000 experience the copy gets 20000 and 667.
    RefPtr<FullResultData> copy = Copy(data);
    copy->personal.credits = Scaled(static_cast<float>(data.personal.credits) / kPremiumFactor);
    copy->personal.xp = Scaled(static_cast<float>(data.personal.xp) / kPremiumFactor);
    return copy;
}

void TryToShowAnyBattleResultsFakedStep::Start()
{
    if (Screens::GetCurrentId() == SCREEN_BATTLE_RESULTS)
    {
        BattleResultsScreen* screen = ResultsScreen();
        if (const FullResultData* shown = screen ? screen->GetBattleResultData() : nullptr)
        {
            screen->SetBattleResultData(Reduced(*shown).Get());
            screen->Refresh();
        }
        Finish();
        return;
    }
    BattleResultsCache* cache = ResultsCache();
    if (!cache || cache->GetAvailableResults().empty())
    {
        Finish();
        return;
    }
    // Set before the request, so that an answer within the call finds it true and clears it. Set
    // afterwards, it would stay true once that answer had come.
    isWaitingForCache = true;
    cache->Get(cache->GetAvailableResults().front().arenaUniqueId, this);
}

void TryToShowAnyBattleResultsFakedStep::OnBattleResultsReceived(AccountResults::Enum status, FullResultData* record)
{
    isWaitingForCache = false;
    BattleResultsScreen* screen = ResultsScreen();
    if (status < 0 || !record || !screen)
    {
        Finish();
        return;
    }
    screen->SetBattleResultData(Reduced(*record).Get());
    const ScreenId current = Screens::GetCurrentId();
    screen->SetPrevScreenId(current);
    if (const UIScreen* shown = Screens::Get(current))
    {
        screen->AddToGroup(shown->GetGroupId());
    }
    // Listening starts before the request, so a switch made within that call is not missed.
    isWaitingForSwitch = true;
    UIControlSystem::Instance()->AddScreenSwitchListener(this);
    ScreensFlow::Instance()->RequestToShowScreen(SCREEN_BATTLE_RESULTS);
}

// The first switch reported ends the step. Finish only sets a flag, which a parent step sees after
// its next call to this one.
void TryToShowAnyBattleResultsFakedStep::OnScreenDidSwitch(UIScreen* /*screen*/)
{
    StopListening();
    Finish();
}

RefPtr<FullResultData> ShowFakeExcellentBattleScreenStep::WithPremium(const FullResultData& data)
{
    RefPtr<FullResultData> copy = TryToShowAnyBattleResultsFakedStep::Copy(data);
    const BattleResultsStructs::PersonalInfo& info = data.personal;
    // What the results add back before the premium factor stays out of it.
    const int32_t addedBack = info.creditsPenalty + info.creditsContributionOut;
    const int32_t penalty = UIBattleResultsHelpers::CalculatePenaltyExperience(info, false);
    constexpr float factor = TryToShowAnyBattleResultsFakedStep::kPremiumFactor;
    // The factor applies to the sum with the deductions put back, which are then taken off again
    // at their plain size. With 20000 credits and 600 added back, 20600 times 1.5 is 30900, and
    // less 600 that gives 30300, not the 30000 of a plain product. For experience, 667 without a
    // penalty gives 1000.5, which Scaled makes 1000.
    copy->personal.credits =
        Scaled(static_cast<float>(info.credits + addedBack) * factor - static_cast<float>(addedBack));
    copy->personal.xp = Scaled(static_cast<float>(info.xp + penalty) * factor - static_cast<float>(penalty));
    copy->personal.isPremium = true;
    return copy;
}

void ShowFakeExcellentBattleScreenStep::Start()
{
    BattleResultsScreen* screen = ResultsScreen();
    const FullResultData* data =
        screen && Screens::GetCurrentId() == SCREEN_BATTLE_RESULTS ? screen->GetBattleResultData() : nullptr;
    if (!data)
    {
        Finish();
        return;
    }
    const int credits = UIBattleResultsHelpers::CalculateTotalEarnedCredits(data->personal, false);
    const int experience = UIBattleResultsHelpers::CalculateTotalEarnedExperience(data->personal, false);
    int premiumCredits = 0;
    int premiumExperience = 0;
    TutorialUtils::GetEarnedWithPremiumForBattle1(GetTutorial(), premiumCredits, premiumExperience);

    const auto offer = MakeRef<UIControl>();
    UIYamlLoader::Load(offer.Get(), GetPathToUIYaml("HangarTutorialExcellentBattleDialog.yaml"));
    SetValue(offer.Get(), "dialog/content/benefits/xpIncomeBase/xpValueBase/text", experience);
    SetValue(offer.Get(), "dialog/content/benefits/creditsIncomeBase/creditsValueBase/text", credits);
    SetValue(offer.Get(), "dialog/content/benefits/xpIncomePrem/xpValuePrem/text", premiumExperience);
    SetValue(offer.Get(), "dialog/content/benefits/creditsIncomePrem/creditsValuePrem/text", premiumCredits);
    GetUILayer()->AddControl(offer.Get());
    AlignControlToFillParent(offer.Get(), 0);
    if (UIControl* get = offer->FindByPath("dialog/footer/btnGet"))
    {
        // The step finishes just below, but the button's event still points at it, so the step has
        // to live for as long as the offer can be tapped.
        get->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &ShowFakeExcellentBattleScreenStep::OnGetButtonPressed});
    }
    Finish();
}

// Works on the record that the screen holds at the tap, not on the numbers in the offer. Without a
// record the tap changes nothing.
void ShowFakeExcellentBattleScreenStep::OnGetButtonPressed()
{
    BattleResultsScreen* screen = ResultsScreen();
    if (const FullResultData* shown = screen ? screen->GetBattleResultData() : nullptr)
    {
        screen->SetBattleResultData(WithPremium(*shown).Get());
        screen->Refresh();
    }
}
