/*
 * Collects the parents of the title and the buttons, then swaps the sides of each parent's
 * children. The title's own text alignment is turned in a separate step.
 */
#include "Classes/UICommon/Dialogs/DialogMirroring.h"

#include "Classes/UICommon/UIFormatter/ArabicLayout.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"

#include <algorithm>

using namespace Pelma;

void MirrorDialogForArabic(UIControl* title, const std::vector<UIControl*>& buttons)
{
    if (!LocalizationSystem::IsRightToLeft())
    {
        return;
    }

    std::vector<UIControl*> rows;
    const auto addRowOf = [&rows](const UIControl* part) {
        UIControl* row = part ? part->GetParent() : nullptr;
        // A row is listed once even if several parts share it: two buttons in one row would
        // otherwise swap it twice, which changes nothing.
        if (row && std::ranges::find(rows, row) == rows.end())
        {
            rows.push_back(row);
        }
    };
    addRowOf(title);
    std::ranges::for_each(buttons, addRowOf);

    for (UIControl* row : rows)
    {
        ReverseControlChildrenAlignsForArabic(row);
    }
    if (auto* text = dynamic_cast<UIStaticText*>(title))
    {
        ReverseTextAlignsForArabic(text);
    }
}
