/*
 * Builds the map chooser from a layout, fills its list on demand and stores the pick when OK is
 * pressed. The constructor gathers the indices of the maps to offer, CreateFromYaml finds the
 * buttons, the list and the cell template, and WillAppear turns the stored option into a selected
 * row. From then on the list asks this object for cells, and a tap moves only `selectedEntry`; the
 * option stays as it was until OK. Row numbers are positions in `entries`, not map indices, so a
 * row reaches `MapsList` through that vector.
 */
#include "Classes/Options/Screens/Maps/MapsListUI.h"

#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/Options/Screens/Developer/DeveloperDialogs.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

using namespace Pelma;

namespace
{
constexpr char kCellIdentifier[] = "Maps List cell";
constexpr Color kSelectedColor(0.95f, 0.64f, 0.23f, 0.3f); // amber, faint
const OptionKey kSelectedMap{HIDDEN_SELECTED_MAP, HIDDEN_GROUP};

/// The server name of the chosen map; empty when none was chosen.
std::string StoredMapName()
{
    // A missing option and one that holds something other than a string both count as no choice.
    const VariantType* value = GameOptions::ExtractValue(GameOptions::Instance()->GetOption(kSelectedMap));
    return value && value->GetType() == VariantType::TYPE_STRING ? value->AsString() : std::string();
}
} // namespace

RefPtr<MapsListUI> MapsListUI::CreateMapsListDialog(const FilePath& layout, const std::string& listName)
{
    const auto dialog = MakeRef<MapsListUI>(WholeVirtualScreen());
    dialog->CreateFromYaml(layout, listName);
    return dialog;
}

MapsListUI::MapsListUI(const Rect& rect, bool rectInAbsoluteCoordinates)
    : DraggableModalDialog(rect, rectInAbsoluteCoordinates)
{
    SetButtonsCount(BUTTON_COUNT);
    const MapsList* maps = MapsList::Instance();
    // With the tutorial at index 1 of four maps, `entries` becomes 0, 2, 3, so row 1 stands for
    // map 2.
    for (int index = 0; index < maps->GetMapsCount(); ++index)
    {
        if (maps->GetMapServerName(index) != maps->GetTutorialMapName())
        {
            entries.push_back(index);
        }
    }
}

MapsListUI::~MapsListUI()
{
    // The list is reference counted and may outlive the dialog, so it must not keep a delegate
    // that is gone.
    if (list)
    {
        list->SetDelegate(nullptr);
    }
}

void MapsListUI::CreateFromYaml(const FilePath& layout, const std::string& listName)
{
    // The layout has to be loaded first: the buttons and controls are then looked up by name among
    // what it created.
    UIYamlLoader::Load(this, layout);
    InitButton(BUTTON_CANCEL, "CancelButton");
    InitButton(BUTTON_OK, "OkButton");
    list = FindByName<UIList>(listName);
    cellPrototype = FindByName("CellPrototype");
    if (cellPrototype)
    {
        // The template leaves the tree so that it is not shown itself; the reference in
        // `cellPrototype` keeps it alive for CellAtIndex to clone.
        cellPrototype->RemoveFromParent();
    }
    if (list)
    {
        list->SetDelegate(this);
    }
}

void MapsListUI::WillAppear()
{
    // Starts over from the stored option, so a pick that was not confirmed with OK is forgotten
    // here.
    std::string wanted = StoredMapName();
    if (wanted.empty())
    {
        wanted = MapsList::Instance()->GetDefaultMapName();
    }
    // A map that is no longer listed leaves "Random" chosen.
    selectedEntry = 0;
    const MapsList* maps = MapsList::Instance();
    for (std::size_t entry = 0; entry < entries.size(); ++entry)
    {
        if (maps->GetMapServerName(entries[entry]) == wanted)
        {
            selectedEntry = static_cast<int>(entry);
            break;
        }
    }
    if (list)
    {
        list->Refresh();
    }
}

int MapsListUI::ElementsCount(UIList*)
{
    return static_cast<int>(entries.size());
}

RefPtr<UIListCell> MapsListUI::CellAtIndex(UIList* fromList, int index)
{
    RefPtr<UIListCell> cell = fromList->GetReusableCell(kCellIdentifier);
    if (!cell)
    {
        cell =
            MakeRef<UIListCell>(Rect(Vector2(), cellPrototype ? cellPrototype->GetSize() : Vector2()), kCellIdentifier);
        cell->SetStateDrawType(UIControl::STATE_SELECTED, UIControlBackground::DRAW_FILL);
        cell->SetStateColor(UIControl::STATE_SELECTED, kSelectedColor);
    }
    // A reused cell still holds the content of the row it showed before.
    cell->RemoveAllControls();

    const MapsList* maps = MapsList::Instance();
    const int map = entries[static_cast<std::size_t>(index)];
    if (cellPrototype)
    {
        const RefPtr<UIControl> content = cellPrototype->Clone();
        const std::int32_t id = maps->GetMapId(map);
        if (id < 0)
        {
            content->GetBackground()->SetSprite(static_cast<Sprite*>(nullptr));
        }
        else
        {
            content->SetSpriteFrame(id);
        }
        if (auto* name = content->FindByName<UIStaticText>("MapName"))
        {
            name->SetText(LocalizationSystem::GetLocalizedString(maps->GetMapLocalName(map)));
        }
        cell->AddControl(content.Get());
    }
    cell->SetName(maps->GetMapServerName(map));
    cell->SetSelected(index == selectedEntry);
    return cell;
}

int MapsListUI::CellHeight(UIList*, int)
{
    // The height is cut to whole units: a template 72.5 high gives rows of 72.
    return cellPrototype ? static_cast<int>(cellPrototype->GetSize().y) : kDefaultCellSize;
}

void MapsListUI::OnCellSelected(UIList* fromList, UIListCell* cell)
{
    selectedEntry = cell->GetIndex();
    // Only the visible cells need repainting; the others get their state from `selectedEntry` in
    // CellAtIndex.
    for (UIListCell* shown : fromList->GetVisibleCells())
    {
        shown->SetSelected(shown->GetIndex() == selectedEntry);
    }
}

void MapsListUI::HookButton(int index)
{
    if (UIControl* button = GetButton(index))
    {
        button->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &MapsListUI::OnButtonPressed});
    }
}

void MapsListUI::OnButtonPressed(BaseObject* caller, void*, void*)
{
    // Hiding lets the parent drop the last reference.
    const RefPtr<MapsListUI> self(this);
    if (caller == GetButton(BUTTON_CANCEL))
    {
        Hide();
    }
    else if (caller == GetButton(BUTTON_OK))
    {
        const MapsList* maps = MapsList::Instance();
        const int map = entries.at(static_cast<std::size_t>(selectedEntry));
        GameOptions* options = GameOptions::Instance();
        // The server name is stored because WillAppear compares against it; the delegate gets the
        // local name, which CellAtIndex uses as the key for localization.
        options->SetValue(kSelectedMap, VariantType(maps->GetMapServerName(map)));
        options->Save();
        if (delegate)
        {
            delegate->OnMapSelected(maps->GetMapLocalName(map));
        }
        Hide();
    }
}
