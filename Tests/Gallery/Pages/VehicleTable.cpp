/*
 * Serves a table and its row filter from a constant array of strings, so sorting and filtering
 * compare text and not numbers. The values of Column index the titles as well as the fields of a
 * vehicle, and their order must match both. Each header restyles itself on update from its own
 * sorting state, so the model need not tell it about changes.
 */
#include "Tests/Gallery/Pages/VehicleTable.h"

#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

using namespace Pelma;

namespace
{
enum Column
{
    COLUMN_NAME,
    COLUMN_LEVEL,
    COLUMN_CLASS,
    // Must stay last, since it gives the number of columns and the width of kVehicles.
    COLUMN_COUNT,
};

constexpr std::wstring_view kTitles[] = {L"Name", L"Level", L"Class"};
constexpr std::wstring_view kVehicles[][COLUMN_COUNT] = {
    {L"Warden", L"5", L"Medium"}, {L"Wren", L"1", L"Light"}, {L"Bastion", L"7", L"Heavy"}, {L"Pike", L"3", L"Light"}};

RefPtr<UIStaticText> CreateText(std::wstring_view text, const Vector2& size)
{
    const RefPtr<UIStaticText> label = UIYamlLoader::CreateFromTheme<UIStaticText>("TabLook");
    label->SetText(std::wstring(text));
    label->SetSize(size);
    return label;
}

/// Underlined while the table is sorted by it, with an arrow for the order.
class SortingHead final : public UITableHeaderColumn
{
public:
    SortingHead(std::wstring_view title, const Vector2& size)
        : UITableHeaderColumn(Rect({}, size))
        , label(AddControl(CreateText(title, size)))
        , arrow(AddControl(UIYamlLoader::CreateFromTheme("Icon")))
    {
        // A square as high as the header, at its right end: in a header of 200 by 48 it starts at
        // x = 152.
        arrow->SetRect(Rect(size.x - size.y, 0, size.y, size.y));
    }

    void Update(float) override
    {
        constexpr int kSelectedFrame = 3;
        label->SetSpriteFrame(IsActive() ? kSelectedFrame : 0);
        label->SetTextColor(UIYamlLoader::GetThemeColor(IsActive() ? "text" : "dim"));
        arrow->SetVisible(IsActive());
        // The sprite is also set while the arrow is hidden, so it already fits the order when it
        // appears.
        arrow->SetSprite(GetOrder() == ORDER_ASCENDING ? "~res:/Gfx/UI/Icons/Up" : "~res:/Gfx/UI/Icons/Down");
    }

private:
    UIStaticText* label;
    UIControl* arrow;
};
} // namespace

int VehicleTable::GetColumnsCount() const
{
    return COLUMN_COUNT;
}

int VehicleTable::GetRowsCount() const
{
    return std::size(kVehicles);
}

bool VehicleTable::CanSortByColumn(int column) const
{
    return column != COLUMN_CLASS;
}

bool VehicleTable::CompareRows(int column, int firstRow, int secondRow) const
{
    // Text is compared character by character, so levels must keep to one digit: "10" would come
    // before "5". Equal values give false in both directions, as a strict order needs.
    return kVehicles[firstRow][column] < kVehicles[secondRow][column];
}

RefPtr<UIControl> VehicleTable::CreateCell(int row, int column)
{
    const RefPtr<UIStaticText> cell = UIYamlLoader::CreateFromTheme<UIStaticText>("Label");
    // Cells in the first column get a name of their own, so they can be found apart from the
    // others.
    cell->SetName(column == COLUMN_NAME ? "vehicle" : "cell");
    cell->SetText(std::wstring(kVehicles[row][column]));
    cell->SetTextAlign(ALIGN_HCENTER | ALIGN_VCENTER);
    cell->SetSize({GetColumnWidth(column), GetRowHeight()});
    return cell;
}

RefPtr<UITableHeaderColumn> VehicleTable::CreateHeaderColumn(int column)
{
    return MakeRef<SortingHead>(kTitles[column], Vector2(GetColumnWidth(column), GetHeaderHeight()));
}

bool VehicleTable::AcceptRow(int row)
{
    // Also a text comparison: "5" and "7" pass, while "1" and "3" do not.
    return kVehicles[row][COLUMN_LEVEL] >= L"5";
}
