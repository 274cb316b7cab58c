/*
 * Runs the page that turns free experience into crew experience for one skill. Two numeric fields
 * mirror each other: a change in one sets the other through CrewXpExchangeLimits, and Redraw then
 * shows the skill's progress and the balances. Rate and balance are copies, refreshed by
 * subscriptions that last from Activate to Deactivate. The limits are worked out anew from them
 * and the skill at each use. Converting sends the amount of the free field, and a successful
 * response closes the page.
 */
#include "Classes/Hangar/Crew/Exchange/CrewXpExchangeController.h"

#include "Classes/Hangar/Crew/ConfiguredSkill.h"
#include "Classes/Hangar/Crew/CrewScreen.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Shop/ShopTabHelpers.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Commands/CommandResponse.h"
#include "Classes/NQ/Account/Inventory/InventoryRequester.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Numeric/UINumericTextFieldWithSpinnerController.h"
#include "Engine/UI/Layout/UIPackage.h"

#include <algorithm>
#include <cmath>

using namespace Pelma;

CrewXpExchangeLimits::CrewXpExchangeLimits(int32_t need, float rate, int32_t balance)
{
    // Returning here leaves step and both maxima at 0, which also keeps the divisions below away
    // from a rate of 0.
    if (rate < 1)
    {
        return;
    }
    step = int32_t(rate);
    // A skill that has more than its cost gives a negative need; taken as 0, it keeps the maxima
    // from going below 0.
    const float missing = float(std::max(need, 0));
    // Rounded up to whole free experience: a need of 12 at a rate of 5 takes 3 free and gives 15
    // crew. With a balance of 2 the next line lowers that to 10, and maxFree becomes 2.
    const float completing = rate * std::ceil(missing / rate);
    maxCrew = int32_t(std::min(completing, rate * float(std::max(balance, 0))));
    maxFree = int32_t(std::ceil(float(maxCrew) / rate));
}

int32_t CrewXpExchangeLimits::FreeFor(int32_t crew) const
{
    // Rounds up without floats: 12 crew at a step of 5 is 2 with a remainder, so 3 free. The step
    // is tested first because it is the divisor.
    return step < 1 ? 0 : crew / step + (crew % step != 0 ? 1 : 0);
}

int32_t CrewXpExchangeLimits::CrewFor(int32_t free, float rate) const
{
    return step < 1 ? 0 : int32_t(float(free) * rate);
}

CrewXpExchangeController::CrewXpExchangeController(CrewScreen* screen, ConfiguredSkill* skill)
    : CrewController(screen)
    , skill(skill)
{
    // If the package or its screen can't be loaded, control and both fields stay null, and the
    // other methods check for that.
    if (const RefPtr<UIPackage> package = LoadPackage("~res:/UI/Screens/Hangar/Crew/XpExchangeScreen.yaml"))
    {
        control = package->GetControl<UICrewXpExchangeControl>("Screen");
    }
    if (!control)
    {
        return;
    }
    ReadRate();
    control->SetFreeXpToCrewXpExchangeRate(rate);
    control->ReverseExchangeContainerForArabic();
    control->SetDelegate(this);
    UINumericSpinner* freeSpinner = control->GetFreeXpSpinner();
    UINumericSpinner* crewSpinner = control->GetCrewXpSpinner();
    freeField =
        std::make_unique<NumericField>(ControlBinder(freeSpinner).Get<UITextField>("TextField"), freeSpinner, this);
    crewField =
        std::make_unique<NumericField>(ControlBinder(crewSpinner).Get<UITextField>("TextField"), crewSpinner, this);
}

CrewXpExchangeController::~CrewXpExchangeController()
{
    // Subscriptions end first, so no event reaches a controller that is half destroyed. The fields
    // go while the control that holds their text fields is still there, and the control loses its
    // delegate because others may keep it alive.
    subscriptions.Clear();
    freeField.reset();
    crewField.reset();
    if (control)
    {
        control->SetDelegate(nullptr);
    }
}

void CrewXpExchangeController::ReadRate()
{
    const AccountRepository* account = GetHangarContext() ? GetHangarContext()->GetAccountRepository() : nullptr;
    // Without an account the rate is 0, so the limits allow no exchange.
    rate = account ? account->GetShopData()->freeXPtoAvatarXP : 0.0f;
}

void CrewXpExchangeController::ReadBalance()
{
    const AccountRepository* account = GetHangarContext() ? GetHangarContext()->GetAccountRepository() : nullptr;
    balance = account ? account->GetStatsData()->GetFreeXP() : 0;
}

CrewXpExchangeLimits CrewXpExchangeController::Limits() const
{
    // Needs a skill, as it is read without a check. The need is what the level still lacks: a cost
    // of 500 with 400 collected gives 100.
    return {skill->GetCost() - skill->GetUndistributedXP(), rate, balance};
}

void CrewXpExchangeController::Activate(UIControl* contentControl)
{
    SetHeaderTitleLocalizeKey("#crew:mastery/header");
    if (!control || !contentControl || !skill)
    {
        return;
    }
    // Both values may have changed while the page was inactive and no subscription was running, so
    // they are read again before anything is drawn.
    ReadRate();
    ReadBalance();
    AccountRepository* account = GetHangarContext()->GetAccountRepository();
    subscriptions.Add(account->GetShopData(), SHOP_EVENT_SYNCED, {this, &CrewXpExchangeController::OnShopSynced});
    subscriptions.Add(account->GetStatsData(), STATS_EVENT_FREE_XP, {this, &CrewXpExchangeController::OnFreeXpUpdated});
    control->SetFreeXpToCrewXpExchangeRate(rate);
    control->SetSkillDescription(*skill);
    contentControl->AddControl(control.Get());
    control->UpdateLayout();
    Redraw();
}

void CrewXpExchangeController::Deactivate()
{
    subscriptions.Clear();
    if (control)
    {
        // The control is only taken off the page, not released, so a later Activate can add it
        // again.
        control->RemoveFromParent();
    }
}

void CrewXpExchangeController::OnAvatarDescrUpdated()
{
    if (control && skill)
    {
        control->SetSkillDescription(*skill);
        Redraw();
    }
}

void CrewXpExchangeController::OnShopSynced()
{
    ReadRate();
    Redraw();
}

void CrewXpExchangeController::OnFreeXpUpdated()
{
    ReadBalance();
    Redraw();
}

void CrewXpExchangeController::Redraw()
{
    // The fields are created together in the constructor, so testing one covers both.
    if (!control || !skill || !freeField)
    {
        return;
    }
    control->SetSkillProgress(*skill, crewField->GetValue());
    // The difference can be negative, for instance when the balance falls after an amount was
    // entered; the control handles that case.
    control->SetFinalBalanceValue(balance - freeField->GetValue(), crewField->GetValue());
}

void CrewXpExchangeController::Follow(NumericField* changed)
{
    const CrewXpExchangeLimits limits = Limits();
    // Just the other field is written, so the changed one keeps its amount. At a rate of 5, 12
    // crew sets free to 3, and the crew field stays at 12 rather than becoming 15.
    if (changed == freeField.get())
    {
        crewField->SetValue(limits.CrewFor(freeField->GetValue(), rate));
    }
    else if (changed == crewField.get())
    {
        freeField->SetValue(limits.FreeFor(crewField->GetValue()));
    }
    Redraw();
}

void CrewXpExchangeController::NumericTextFieldStartValueChange(NumericField* /*field*/, bool /*fromKeyboard*/) {}

void CrewXpExchangeController::NumericTextFieldValueChanged(NumericField* field, int /*value*/, bool isDrag)
{
    // During a drag the other field is left as it is; the idle and end callbacks bring it up to
    // date.
    if (!isDrag)
    {
        Follow(field);
    }
}

void CrewXpExchangeController::NumericTextFieldIdle(NumericField* field)
{
    Follow(field);
}

void CrewXpExchangeController::NumericTextFieldEndValueChange(NumericField* field)
{
    Follow(field);
}

int CrewXpExchangeController::NumericTextFieldGetNewValue(NumericField* field, int value, int delta, bool typed)
{
    if (!skill)
    {
        return 0;
    }
    const CrewXpExchangeLimits limits = Limits();
    if (field == freeField.get())
    {
        return std::clamp(value + delta, 0, limits.maxFree);
    }
    if (field == crewField.get())
    {
        if (limits.step < 1)
        {
            return 0;
        }
        // Only the spinner steps; a typed amount, also when the field lets go of it, stays as it was typed.
        const bool stepped = !typed && delta != 0;
        // Without a step, delta counts in free experience and is multiplied by the rate: 2 at a
        // rate of 5 adds 10 crew. A delta of 0 leaves the value as it is.
        const int proposed = stepped
                                 ? UINumericTextFieldWithSpinnerController::ChangeWithStep(value, delta, limits.step)
                                 : value + int(float(delta) * rate);
        // The upper bound is never below 0, as std::clamp requires.
        return std::clamp(proposed, 0, limits.maxCrew);
    }
    return 0;
}

void CrewXpExchangeController::NumericTextFieldKeyboardShown(NumericField* /*field*/, const Rect& keyboard)
{
    if (crewField)
    {
        // The screen is placed by the crew field, whichever of the two fields raised the keyboard.
        ShopTabHelpers::SlideAboveKeyboard(GetCrewScreen(), crewField->GetTextField(), keyboard);
    }
}

void CrewXpExchangeController::NumericTextFieldKeyboardHidden(NumericField* /*field*/)
{
    ShopTabHelpers::SlideBack(GetCrewScreen());
}

void CrewXpExchangeController::ConvertButtonPressed()
{
    if (!skill || !freeField)
    {
        return;
    }
    ShowLoadingControl();
    // The request names the free experience to spend; the crew amount on the page isn't sent.
    GetHangarContext()->GetAccountRepository()->GetInventoryRequester()->AddFreeXPToCrewSkill(
        skill->GetID(), uint32_t(freeField->GetValue()), {this, &CrewXpExchangeController::OnXpExchangeResponse});
}

void CrewXpExchangeController::OnXpExchangeResponse(const CommandResponse* response)
{
    // PopController may release the last reference to this controller, so one is held until the
    // method returns.
    const RefPtr<CrewXpExchangeController> keepAlive(this);
    HideLoadingControl();
    // After a refusal the page stays open with the amounts as entered.
    if (response->result >= AccountResults::RES_SUCCESS)
    {
        PopController();
    }
}
