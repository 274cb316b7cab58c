/*
 * Fills the experience tab of the battle details. Init loads the layout and hands over to the
 * reward page's Init, which finds the list and calls back InitContent here; the rows are then
 * written through Row, FillGroup and SetValue of that base. The amounts come from the Calculate
 * helpers, asked once without and once with premium where the two can differ. The battle result
 * has to be set before Init, since the rows are filled there and not again.
 */
#include "Classes/Hangar/BattleResults/Details/UIDetailsExperiencePageController.h"

#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Hangar/BattleResults/UIBattleResultsHelpers.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

#include <algorithm>

using namespace Pelma;
using namespace UIBattleResultsHelpers;

UIDetailsExperiencePageController::UIDetailsExperiencePageController(UIControl* control, HangarContext* context)
    : UIDetailsRewardPageController(control, context)
{
}

// Runs before the base destructors, which still hold the list by reference and drop it afterwards.
UIDetailsExperiencePageController::~UIDetailsExperiencePageController()
{
    if (control)
    {
        control->RemoveAllControls();
    }
}

void UIDetailsExperiencePageController::Init()
{
    // The layout has to be in place first: the base Init looks up the list in it and at once asks
    // for InitContent.
    UIYamlLoader::Load(control.Get(), GetPathToUIYaml("BattleResultsDetailsExperiencePage.yaml"));
    UIDetailsRewardPageController::Init();
}

void UIDetailsExperiencePageController::WillBecomeVisible()
{
    if (HangarTutorial* tutorial = hangarContext ? hangarContext->GetHangarTutorial() : nullptr)
    {
        tutorial->HandleAction(ACTION_RESULTS_XP_PAGE);
    }
}

bool UIDetailsExperiencePageController::IsNewXpRecord(const BattleResultsStructs::FullResultData& result)
{
    const Dossiers* dossiers = Dossiers::Instance();
    if (!dossiers)
    {
        return false;
    }
    // The most experience in one battle is a figure of the account's record, not of the vehicle's.
    const auto record = static_cast<uint32_t>(dossiers->GetMaxXpRecordDbIndex());
    const std::vector<BattleResultsStructs::DossierPopUpInfo>& changes = result.personal.accountDossierChanges;
    // A record counts as set when its index is among the changes this battle made to the account's
    // dossier; the amount of experience is not compared. Without dossiers or without such a change
    // the answer is no.
    return std::any_of(changes.begin(), changes.end(), [record](const BattleResultsStructs::DossierPopUpInfo& change) {
        return change.record == record;
    });
}

void UIDetailsExperiencePageController::InitContent()
{
    // With no result the rows are computed from a default-constructed PersonalInfo, so that the
    // page needs no second path.
    BattleResultsStructs::PersonalInfo none;
    const BattleResultsStructs::PersonalInfo& info = battleResultData ? battleResultData->personal : none;
    constexpr bool kHide = true;
    constexpr bool kKeep = false;

    UIControl* earned = Row("Earned");
    const bool newRecord = battleResultData && IsNewXpRecord(*battleResultData);
    UIControl* badge = earned ? earned->FindByName("LabelRecord", false) : nullptr;
    auto* label = earned ? earned->FindByName<UIStaticText>("Label", false) : nullptr;
    if (badge)
    {
        badge->SetVisible(newRecord);
        if (newRecord && label)
        {
            // The badge follows the caption, however long it is in this language, also when the row grows.
            const float left = label->GetPosition().x - label->GetPivotPoint().x;
            // The label shrinks to its text, and the badge starts where the text ends. With the
            // label's left edge at 20, a text 140 wide and a badge pivot of 10, the badge is set
            // to x = 170, its own left edge at 160.
            label->SetSize(Vector2(label->GetTextSize().x, label->GetSize().y));
            // A left anchor still enabled would put the badge back at its drawn distance on the
            // next layout.
            badge->SetAnchorEnabled(UIControl::Anchor::Left, false, false);
            badge->SetPosition(Vector2(left + label->GetSize().x + badge->GetPivotPoint().x, badge->GetPosition().y));
        }
    }

    SetValue(earned, CalculateBaseExperience(info, false), CalculateBaseExperience(info, true), kKeep);
    UIControl* quests = Row("Quests");
    const bool anyQuest = FillGroup("Quests", [&](UIControl* box) {
        // Event rewards do not depend on the account type, so one amount goes into both columns.
        SetValue(box->FindByName("Vehicle", false), CalculateEventExperience(info, false), kHide);
        SetValue(box->FindByName("Free", false), CalculateEventFreeExperience(info, false), kHide);
        SetValue(box->FindByName("Avatar", false), CalculateEventAvatarExperience(info, false), kHide);
    });
    if (quests)
    {
        // With its three rows hidden the group has no height, and its frame is hidden too.
        quests->SetVisible(anyQuest);
    }
    // The penalty is turned into a deduction: 120 is shown as -120, in red. A penalty of 0 stays
    // visible as 0.
    SetValue(Row("Penalty"), -CalculatePenaltyExperience(info, false), -CalculatePenaltyExperience(info, true), kKeep);
    SetValue(Row("Free"), CalculateBaseFreeExperience(info, false), CalculateBaseFreeExperience(info, true), kKeep);
    FillGroup("Total", [&](UIControl* box) {
        SetValue(box->FindByName("Vehicle", false), CalculateTotalEarnedExperience(info, false),
                 CalculateTotalEarnedExperience(info, true), kKeep);
        SetValue(box->FindByName("Free", false), CalculateTotalEarnedFreeExperience(info, false),
                 CalculateTotalEarnedFreeExperience(info, true), kHide);
    });
}
