/*
 * Supplies a quest's vehicle table with its rows, cells, headers and sort order, and styles the
 * header columns. The constructor takes one header and one cell template per column from the
 * package, and the table's controls are clones of these. Rows and ownership marks are parallel
 * vectors that grow together in AddVehicle, so one index serves both. A pressed cell carries its
 * vehicle's descriptor to the model, which passes it on through the message set by the owner.
 */
#include "Classes/Lobby/Quests/Screens/QuestVoduvTableModel.h"

#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIPackage.h"

#include <algorithm>

using namespace Pelma;

PELMA_REGISTER_CLASS(UIQuestTableHeaderColumn);

namespace
{
// The order of both arrays is the column numbering that CompareRows and CreateCell switch on, so a
// reordered column has to move in all four places.
constexpr const char* kHeaders[QuestVoduvTableModel::COLUMN_COUNT] = {"TableHeaderNation", "TableHeaderClass",
                                                                      "TableHeaderLevel", "TableHeaderVehicle"};
constexpr const char* kCells[QuestVoduvTableModel::COLUMN_COUNT] = {"TableCellNation", "TableCellClass",
                                                                    "TableCellLevel", "TableCellVehicle"};
constexpr int kNationFramesBase = 14;

const Tank* TankOf(ItemCompactDescr vehicle)
{
    const VehicleType* type = VehicleCache::Instance()->GetVehicle(vehicle);
    return type ? type->tank : nullptr;
}

std::wstring NameOf(const Tank* tank)
{
    return tank ? LocalizedString(tank->userString) : std::wstring();
}
} // namespace

QuestVoduvTableModel::QuestVoduvTableModel(UIPackage* package)
{
    // A template that is not found is stored as null and not left out, so an index stays equal to
    // its column and the column count holds even without a package.
    for (int column = 0; column < COLUMN_COUNT; ++column)
    {
        headers.emplace_back(package ? package->GetControl<UITableHeaderColumn>(kHeaders[column]) : nullptr);
        cells.emplace_back(package ? package->GetControl(kCells[column]) : nullptr);
    }
}

float QuestVoduvTableModel::GetRowHeight() const
{
    // The first column's template sets the height for the whole row; without it the height is 0.
    return cells[0] ? cells[0]->GetSize().y : 0;
}

float QuestVoduvTableModel::GetHeaderHeight() const
{
    return headers[0] ? headers[0]->GetSize().y : 0;
}

void QuestVoduvTableModel::AddVehicle(const ItemCompactDescr& vehicle, bool owned)
{
    rows.push_back(vehicle);
    inHangar.push_back(owned);
}

int QuestVoduvTableModel::GetVehiclesInHangar() const
{
    return static_cast<int>(std::ranges::count(inHangar, true));
}

// Answers whether the first row sorts before the second. The arguments are row numbers of the
// model, counted without regard to the filter.
bool QuestVoduvTableModel::CompareRows(int column, int firstRow, int secondRow) const
{
    const Tank* first = TankOf(rows[firstRow]);
    const Tank* second = TankOf(rows[secondRow]);
    if (!first || !second)
    {
        return firstRow < secondRow;
    }
    switch (column)
    {
    case 0:
        return UIHangarHelpers::CompareNation(first->nation, second->nation);
    case 1:
        return first->tankClass < second->tankClass;
    case 2:
        // Equal levels, such as 5 and 5, give false both ways, so neither row goes before the
        // other.
        return first->level < second->level;
    case 3:
    {
        // By code value over the shorter length; of two that agree so far the shorter comes first.
        const std::wstring a = NameOf(first);
        const std::wstring b = NameOf(second);
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
    }
    default:
        return firstRow < secondRow;
    }
}

RefPtr<UITableHeaderColumn> QuestVoduvTableModel::CreateHeaderColumn(int column)
{
    // A bad column or a missing template yields a bare header and not null, with no size or press
    // sound set here.
    if (column < 0 || column >= GetColumnsCount() || !headers[column])
    {
        return MakeRef<UIQuestTableHeaderColumn>();
    }
    RefPtr<UITableHeaderColumn> header = headers[column]->CloneAs<UITableHeaderColumn>();
    header->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_CHOOSE));
    header->SetSize({columnWidth, GetHeaderHeight()});
    return header;
}

RefPtr<UIControl> QuestVoduvTableModel::CreateCell(int row, int column)
{
    if (column < 0 || column >= COLUMN_COUNT || row < 0 || row >= GetRowsCount())
    {
        return nullptr;
    }
    // A missing template becomes an empty control with debug drawing switched on, so that the gap
    // can be noticed. It still gets the size and the press event below.
    RefPtr<UIControl> cell = cells[column] ? cells[column]->Clone() : MakeRef<UIControl>();
    if (!cells[column])
    {
        cell->SetDebugDraw(true);
    }
    // If the vehicle cannot be resolved, the cell keeps the template's content and can still be
    // pressed.
    if (const Tank* tank = TankOf(rows[row]))
    {
        UIControl* image = cell->FindByName("Image");
        switch (column)
        {
        case 0:
            if (image)
            {
                image->SetSpriteFrame(UIHangarHelpers::NationIDToFrame(kNationFramesBase, tank->nation));
            }
            break;
        case 1:
            if (image)
            {
                image->SetSpriteFrame(UIHangarHelpers::GetIconsBattleStateTankClassFrame(tank->tankClass));
            }
            break;
        case 2:
            if (image)
            {
                // Levels count from 1 and frames from 0: level 1 takes frame 0 and level 10 takes
                // frame 9.
                image->SetSpriteFrame(tank->level - 1);
            }
            break;
        default:
            if (auto* caption = cell->FindByName<UIStaticText>("Caption"))
            {
                caption->SetText(NameOf(tank));
            }
            break;
        }
    }
    // The descriptor goes along as the event's user data, so the handler needs no row number. The
    // quest page turns the pointer back into an ItemCompactDescr.
    cell->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE,
                   {this, &QuestVoduvTableModel::OnVehiclePressed, rows[row].AsVoidPointer()});
    cell->SetSize({columnWidth, GetRowHeight()});
    cell->UpdateChildrenLayout();
    return cell;
}

// What arrives here as user data leaves as the message's caller data, so it changes its argument
// position on the way. Without a message a press does nothing.
void QuestVoduvTableModel::OnVehiclePressed(BaseObject* /*caller*/, void* vehicle, void* /*callerData*/)
{
    if (!vehiclePressed.IsEmpty())
    {
        vehiclePressed(this, vehicle);
    }
}

void UIQuestTableHeaderColumn::SetOrder(eSortOrder newOrder)
{
    UITableHeaderColumn::SetOrder(newOrder);
    if (UIControl* arrow = FindByName("SortDirImage"))
    {
        const bool ascending = newOrder == ORDER_ASCENDING;
        // Ascending puts the arrow on the bottom edge, any other order on the top: in a header 40
        // high, an arrow 8 high goes to y 32 or to y 0.
        arrow->SetPosition({arrow->GetPosition().x, ascending ? GetSize().y - arrow->GetSize().y : 0});
        arrow->GetBackground()->SetModification(ascending ? 0 : 2);
    }
}

void UIQuestTableHeaderColumn::SetActive(bool isActive)
{
    UITableHeaderColumn::SetActive(isActive);
    // Plate and icon swap the same two colours, so they contrast in both states. Icon, caption and
    // arrow are each optional in the layout.
    GetBackground()->SetColor(isActive ? ACTIVE_COLOR : INACTIVE_COLOR);
    if (UIControl* icon = FindByName("Icon"))
    {
        icon->GetBackground()->SetColor(isActive ? INACTIVE_COLOR : ACTIVE_COLOR);
    }
    // A column named in words takes the icons' colours, so that it stays legible on the light plate.
    if (auto* caption = FindByName<UIStaticText>("caption"))
    {
        caption->SetTextColor(isActive ? INACTIVE_COLOR : ACTIVE_COLOR);
    }
    if (UIControl* arrow = FindByName("SortDirImage"))
    {
        arrow->SetVisible(isActive);
    }
}
