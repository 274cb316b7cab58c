/*
 * Displays the exchange of free for crew experience and passes the convert tap to its delegate. It
 * does no exchange arithmetic beyond adding the bought experience to the skill's own; the caller
 * supplies the amounts and has to call the setters again when they change. Loading the layout must
 * come first, since it binds the button and records the text colour that the balance returns to.
 */
#include "Classes/Hangar/Crew/Exchange/UICrewXpExchangeControl.h"

#include "Classes/Hangar/Crew/ConfiguredSkill.h"
#include "Classes/Hangar/Crew/UISkillControls.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Labels/UIStaticTextWithAlignedIcon.h"
#include "Classes/UICommon/Numeric/UINumericSpinner.h"
#include "Classes/UICommon/UIFormatter/ArabicLayout.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UICrewXpExchangeControl);

namespace
{
constexpr char kFreeAfter[] = "Footer/Balance/afterTransferFreeXpText";
constexpr char kCrewAfter[] = "Footer/Balance/afterTransferCrewXpText";
constexpr char kSummary[] = "Content/SkillPanel/Header/ShortSkillDescription";
} // namespace

UINumericSpinner* UICrewXpExchangeControl::GetFreeXpSpinner() const
{
    // The binder takes a non-const control, hence the cast; the lookup itself changes nothing
    // here.
    return ControlBinder(const_cast<UICrewXpExchangeControl*>(this))
        .Get<UINumericSpinner>("Content/Panel/FreeXpPanel/Spinner");
}

UINumericSpinner* UICrewXpExchangeControl::GetCrewXpSpinner() const
{
    return ControlBinder(const_cast<UICrewXpExchangeControl*>(this))
        .Get<UINumericSpinner>("Content/Panel/CrewXpPanel/Spinner");
}

void UICrewXpExchangeControl::SetFreeXpToCrewXpExchangeRate(float rate)
{
    // The fraction is cut off, just as CrewXpExchangeLimits does for its step, so 5.5 appears as
    // 5.
    ControlBinder(this).SetText("Content/Panel/exchangeRateContainer/CrewXpContainer/exchangeRateText",
                                StringFormat(L"%(rate)", "rate:C", int32_t(rate)));
}

void UICrewXpExchangeControl::ReverseExchangeContainerForArabic()
{
    const ControlBinder ui(this);
    // The controller sets the rate text before it calls this, so the container is fitted with that
    // text in it and then reordered.
    ui.Get<UIStaticTextWithAlignedIcon>("Content/Panel/exchangeRateContainer/CrewXpContainer")->FitSize();
    ReverseControlChildrenForArabic(ui.Get("Content/Panel/exchangeRateContainer"));
}

void UICrewXpExchangeControl::SetFinalBalanceValue(int32_t freeAfter, int32_t crew)
{
    const ControlBinder ui(this);
    // Nothing to gain or too little to spend blocks the button: a balance of 10 with 13 entered
    // arrives as -3, which disables it and shows a red 0.
    ui.Get("Footer/ConvertButton")->SetDisabled(crew == 0 || freeAfter < 0);
    auto* free = ui.Get<UIStaticText>(kFreeAfter);
    free->SetTextColor(freeAfter < 0 ? UIHangarHelpers::UI_COLOR_RED : normalColor);
    free->SetText(StringFormat(L"%(value)", "value:Currency", freeAfter < 0 ? 0 : freeAfter));
    ui.SetText(kCrewAfter, StringFormat(L"%(value)", "value:Currency", crew));
}

void UICrewXpExchangeControl::SetSkillDescription(const ConfiguredSkill& skill)
{
    ControlBinder(this).Get<UIShortSkillDescriptionControl>(kSummary)->SetDescription(
        skill, UIShortSkillDescriptionControl::SHOW_PROGRESS | UIShortSkillDescriptionControl::SHOW_XP);
}

void UICrewXpExchangeControl::SetSkillProgress(const ConfiguredSkill& skill, int32_t crew)
{
    auto* summary = ControlBinder(this).Get<UIShortSkillDescriptionControl>(kSummary);
    const int32_t collected = skill.GetUndistributedXP();
    // The sum may pass the cost, because the exchange rounds up to whole free experience: 490
    // collected plus 15 against a cost of 500 is handed on as 505.
    summary->SetSkillProgress(collected, collected + crew, skill.GetCost());
    summary->UpdateLayout();
}

void UICrewXpExchangeControl::LoadFromYamlNodeCompleted()
{
    UIControl::LoadFromYamlNodeCompleted();
    const ControlBinder ui(this);
    ui.OnTap("Footer/ConvertButton", {this, &UICrewXpExchangeControl::OnConvert}, SOUND_BUTTON_OK);
    // Read before SetFinalBalanceValue can turn the text red; taken later, red could be stored as
    // the normal colour.
    normalColor = ui.Get<UIStaticText>(kFreeAfter)->GetTextColor();
    for (const char* path :
         {"Content/Panel/FreeXpPanel/Spinner/TextField", "Content/Panel/CrewXpPanel/Spinner/TextField"})
    {
        ui.Get(path)->AddEvent(EVENT_FOCUS_SET, SoundMessage(SOUND_BUTTON_CHOOSE));
    }
}

void UICrewXpExchangeControl::OnConvert()
{
    // The delegate is null until a controller sets it, and again after that controller is
    // destroyed.
    if (delegate)
    {
        delegate->ConvertButtonPressed();
    }
}
