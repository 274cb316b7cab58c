/*
 * Switches between an empty field with a visible hint and an ordinary field. Focus or new text
 * ends hint mode, and losing focus brings it back if nothing was entered.
 */
#include "Classes/UICommon/Input/UITextFieldWithHint.h"

#include "Engine/Core/Base/ObjectRegistrator.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UITextFieldWithHint);

void UITextFieldWithHint::SetHintMode(bool on)
{
    if (!hint || on == hintMode)
    {
        return;
    }

    hintMode = on;
    if (on)
    {
        // Calls the base version, since the override would turn hint mode off again.
        UITextField::SetText(L"");
    }
    hint->SetVisible(on);
}

void UITextFieldWithHint::SetText(const std::wstring& newText)
{
    SetHintMode(false);
    UITextField::SetText(newText);
}

void UITextFieldWithHint::OnFocused()
{
    UITextField::OnFocused();
    SetHintMode(false);
}

void UITextFieldWithHint::OnFocusLost(UIControl* newFocus)
{
    UITextField::OnFocusLost(newFocus);
    SetHintMode(GetText().empty());
}

void UITextFieldWithHint::LoadFromYamlNodeCompleted()
{
    Init();
}

void UITextFieldWithHint::CopyDataFrom(UIControl* source)
{
    // While this is null SetHintMode does nothing, so the base copy cannot reach the old hint
    // through it.
    hint = nullptr;
    UITextField::CopyDataFrom(source);
    Init();
}

void UITextFieldWithHint::Init()
{
    hint = FindByName("Hint");
    // Returns at once if the mode is still on, as in a new field.
    SetHintMode(true);
}
