/*
 * Stateless helpers that find the account screen, put a message over a control, narrow text for
 * the portal and switch the overlay of ScreensFlow.
 */
#include "Classes/Hangar/Account/AccountScreenHelpers.h"

#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/UICommon/Dialogs/ErrorDialog.h"

using namespace Pelma;

namespace AccountScreenHelpers
{
UIScreen* GetAccountScreen()
{
    return Screens::Get(SCREEN_ACCOUNT);
}

// The position is that of the pivot: position (100, 50) with pivot (20, 10) puts the corner at
// (80, 40).
Rect OwnRect(const UIControl* control)
{
    return Rect(control->GetPosition() - control->GetPivotPoint(), control->GetSize());
}

void ShowErrorDialog(UIControl* parent, const std::wstring& title, const std::wstring& text,
                     const std::string& prototype)
{
    // GetAccountScreen can give null, and the message is then dropped.
    if (!parent)
    {
        return;
    }
    const RefPtr dialog = MakeRef<ErrorDialog>(OwnRect(parent), false, prototype);
    if (!title.empty())
    {
        dialog->SetTitleText(title);
    }
    dialog->SetDialogText(text);
    dialog->Show(parent);
}

// Just the low eight bits of a character are kept, so U+0141 would become "A"; check the text
// before narrowing it.
std::string ToPortalText(const std::wstring& text)
{
    std::string narrow;
    narrow.reserve(text.size());
    for (const wchar_t character : text)
    {
        narrow.push_back(static_cast<char>(character));
    }
    return narrow;
}

void StartFading()
{
    ScreensFlow::Instance()->StartFading(L"");
}

void StopFading()
{
    ScreensFlow::Instance()->StopFading();
}
} // namespace AccountScreenHelpers
