/*
 * Keeps one integer in step between a text field and a spinner. Spinner steps and typed digits go
 * to the delegate's NumericTextFieldGetNewValue first, then ChangeValue stores the answer and
 * reports a real difference, and ShowValue writes the text. An emptied field is the exception: it
 * stores 0 without asking. Losing the focus asks the delegate once more, so whatever typing left
 * behind ends up as a value it accepts.
 */
#include "Classes/UICommon/Numeric/UINumericTextFieldWithSpinnerController.h"

#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Utils/MathHelpers.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Engine/Core/Strings/StringUtils.h"

#include <algorithm>
#include <limits>

using namespace Pelma;
using Controller = UINumericTextFieldWithSpinnerController;

namespace
{
// Takes 64 bits so that the arithmetic before it cannot overflow an int; results out of range stop
// at the int limits.
int Saturate(std::int64_t number)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
}

/// Skips the blanks between digit groups.
int ParseDigits(std::wstring_view text)
{
    int number = 0;
    for (const wchar_t character : text)
    {
        if (IsDigit(character))
        {
            // Digits beyond the range leave the number at 2147483647, since each further one
            // saturates again.
            number = Saturate(std::int64_t{number} * 10 + (character - L'0'));
        }
    }
    return number;
}
} // namespace

Controller::UINumericTextFieldWithSpinnerController(UITextField* field, UINumericSpinner* spinner,
                                                    UINumericTextFieldDelegate* delegate)
    : textField(field)
    , spinner(spinner)
    , delegate(delegate)
{
    field->SetDelegate(this);
    field->AddEvent(UIControl::EVENT_FOCUS_SET, {this, &Controller::OnFocusGained});
    field->AddEvent(UIControl::EVENT_FOCUS_LOST, {this, &Controller::OnFocusLost});
    field->SetKeyboardType(UITextField::KEYBOARD_TYPE_NUMBER_PAD);
    spinner->SetDelegate(this);
    ShowValue();
}

Controller::~UINumericTextFieldWithSpinnerController()
{
    // Others may hold references to the controls and keep them alive longer than this object, so
    // every pointer back to it is taken out.
    textField->RemoveEvent(UIControl::EVENT_FOCUS_SET, {this, &Controller::OnFocusGained});
    textField->RemoveEvent(UIControl::EVENT_FOCUS_LOST, {this, &Controller::OnFocusLost});
    textField->SetDelegate(nullptr);
    spinner->SetDelegate(nullptr);
}

void Controller::SetValue(int newValue)
{
    value = newValue;
    textField->SetText(ConversionUtils::CurrencyFormat(value));
}

int Controller::ChangeWithStep(int value, int steps, int step)
{
    // With a step of 10, 25 has a remainder of 5: one step up gives 30, one down gives 20. From 30
    // the same steps give 40 and 20.
    const int remainder = RemainderOrDividend(value, step);
    // From between two multiples, the way down to the lower one counts as a step.
    const std::int64_t stepsFromLower = remainder != 0 && steps <= 0 ? steps + 1 : steps;
    return Saturate(value - remainder + stepsFromLower * step);
}

void Controller::SpinnerStartValueChange(UINumericSpinner*)
{
    delegate->NumericTextFieldStartValueChange(this, false);
}

void Controller::SpinnerValueChanged(UINumericSpinner*, int delta, bool isDrag)
{
    ChangeValue(delegate->NumericTextFieldGetNewValue(this, value, delta, false), isDrag);
    ShowValue();
}

void Controller::SpinnerIdle(UINumericSpinner*)
{
    delegate->NumericTextFieldIdle(this);
}

void Controller::SpinnerEndValueChange(UINumericSpinner*)
{
    delegate->NumericTextFieldEndValueChange(this);
}

void Controller::TextFieldShouldReturn(UITextField* field)
{
    field->CloseKeyboard();
}

bool Controller::TextFieldKeyPressed(UITextField* field, int location, int length, std::wstring& replacement)
{
    // An empty replacement passes this test, so deletions go on to the code below.
    if (!std::ranges::all_of(replacement, IsDigit))
    {
        return false;
    }

    const std::wstring edited = field->GetAppliedChanges(location, length, replacement);
    if (edited.empty())
    {
        // The text may stay empty while the user types on; the limits are applied when the focus
        // is lost.
        ChangeValue(0, false);
        return true;
    }

    // A digit typed next to a lone 0 takes its place on either side of it: 5 gives "5", not "05"
    // or "50".
    const bool replacesLoneZero = field->GetText() == L"0";
    const int typed = ParseDigits(replacesLoneZero ? replacement : edited);
    const int allowed = delegate->NumericTextFieldGetNewValue(this, typed, 0, true);
    ChangeValue(allowed, false);
    if (allowed == typed && !replacesLoneZero)
    {
        return true;
    }
    // The text is written here, so the field must not apply the edit as well. If the delegate
    // holds 500 to 300, the field shows 300.
    ShowValue();
    return false;
}

void Controller::OnKeyboardShown(const Rect& keyboardRect)
{
    delegate->NumericTextFieldKeyboardShown(this, keyboardRect);
}

void Controller::OnKeyboardHidden()
{
    delegate->NumericTextFieldKeyboardHidden(this);
}

void Controller::ChangeValue(int newValue, bool isDrag)
{
    // The new value is stored before the delegate is called, so GetValue already returns it inside
    // the callback.
    if (std::exchange(value, newValue) != newValue)
    {
        delegate->NumericTextFieldValueChanged(this, newValue, isDrag);
        UISounds::TriggerSoundWithMessageData(SOUND_BUTTON_DRAG, spinner.Get(), nullptr);
    }
}

void Controller::ShowValue()
{
    textField->SetText(editing ? std::to_wstring(value) : ConversionUtils::CurrencyFormat(value));
}

void Controller::OnFocusGained()
{
    editing = true;
    delegate->NumericTextFieldStartValueChange(this, true);
    ShowValue();
}

void Controller::OnFocusLost()
{
    // Cleared before ShowValue, which then returns to digit groups. The final value is reported
    // before the end of the change.
    editing = false;
    ChangeValue(delegate->NumericTextFieldGetNewValue(this, value, 0, false), false);
    ShowValue();
    delegate->NumericTextFieldEndValueChange(this);
}
