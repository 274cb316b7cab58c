/*
 * The list is its own delegate: it takes the row count from its tag, fills cells by index and
 * keeps one selected row. A selection is stored before the refresh, so that cells filled from then
 * on show it.
 */
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/UI/Controls/UIList.h"
#include "Engine/UI/Layout/UIYamlLoader.h"
#include "Tests/Gallery/GalleryCore.h"

using namespace Pelma;

/// A list of as many rows as its tag says, named "row0", "row1" and so on.
class NumberedList final : public UIList, private UIListDelegate
{
public:
    NumberedList() { SetDelegate(this); }

private:
    int ElementsCount(UIList*) override { return GetTag(); }
    int CellWidth(UIList*, int) override { return 104; }
    int CellHeight(UIList*, int) override { return 56; }

    RefPtr<UIListCell> CellAtIndex(UIList*, int index) override
    {
        // A reused cell still carries the name, text and selection of another row, so all three
        // are set below on both paths.
        RefPtr<UIListCell> cell = GetReusableCell("");
        if (!cell)
        {
            cell = UIYamlLoader::CreateFromTheme<UIListCell>("Cell");
            cell->SetSize(GetSize());
        }
        cell->SetName("row" + std::to_string(index));
        cell->SetText(L"No. " + std::to_wstring(index));
        cell->SetSelected(index == selectedRow);
        return cell;
    }

    void OnCellSelected(UIList*, UIListCell* cell) override
    {
        selectedRow = cell->GetIndex();
        GalleryCore::Note("select " + cell->GetName());
        Refresh();
    }

    // Indexes count from zero, so the second row starts out selected.
    int selectedRow = 1;
};

PELMA_REGISTER_CLASS(NumberedList);
