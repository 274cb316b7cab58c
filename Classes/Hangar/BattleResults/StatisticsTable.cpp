/*
 * Writes figures into table rows found by name: both SetRowValue forms only format their numbers
 * and hand the text to SetRowText, which looks up the row and then its value.
 */
#include "Classes/Hangar/BattleResults/StatisticsTable.h"

#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;

namespace StatisticsTable
{
void SetRowText(UIControl* table, std::string_view row, const WideString& text)
{
    // A null table ends like a missing row, with nothing written.
    UIControl* found = table ? table->FindByName(row, false) : nullptr;
    if (auto* value = found ? found->FindByName<UIStaticText>("Value", false) : nullptr)
    {
        value->SetText(text);
    }
}

void SetRowValue(UIControl* table, std::string_view row, int value)
{
    SetRowText(table, row, StringFormat(L"%(value)", "value:C", value));
}

void SetRowValue(UIControl* table, std::string_view row, int first, int second)
{
    SetRowText(table, row, StringFormat(L"%(value1)/%(value2)", "value1:C", first, "value2:C", second));
}
} // namespace StatisticsTable
