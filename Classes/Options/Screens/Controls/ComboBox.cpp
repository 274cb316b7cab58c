/*
 * Draws a drop-down from two separate controls: a button that stays a child of the box, and a list
 * that joins the screen only while open. A new set of items builds a new list, and the box serves
 * its cells as the list's delegate. Choosing a cell goes through `SetSelectedIndex`, which updates
 * the caption, tells the delegate and refreshes the list. Since the list lives outside the box,
 * closing, disappearing and destruction must each detach it explicitly.
 */
#include "Classes/Options/Screens/Controls/ComboBox.h"

#include "Classes/Options/Controls/ControlsFactory.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Render/Text/Font.h"
#include "Engine/UI/Controls/UIButton.h"
#include "Engine/UI/Layout/LayoutNode.h"
#include "Engine/UI/Layout/LayoutValue.h"
#include "Engine/UI/Screens/UIScreen.h"
#include "Engine/UI/UIControlSystem.h"

#include <algorithm>

using namespace Pelma;

namespace
{
constexpr char kCellIdentifier[] = "Combo cell";
constexpr int kUnusedCellWidth = 20;
// One caption covers all these states, so the text stays the same when the button is pressed,
// disabled or selected because the list is open.
constexpr int kButtonTextStates =
    UIControl::STATE_NORMAL | UIControl::STATE_PRESSED_INSIDE | UIControl::STATE_DISABLED | UIControl::STATE_SELECTED;

/// The items are plain bytes.
std::wstring Widen(const std::string& text)
{
    return {text.begin(), text.end()};
}
} // namespace

ComboBox::ComboBox()
{
    CreateButton();
}

ComboBox::ComboBox(const Rect& rect, ComboBoxDelegate* newDelegate, const std::vector<std::string>& newItems)
    : UIControl(rect)
    , delegate(newDelegate)
{
    CreateButton();
    SetNewItemsSet(newItems);
}

ComboBox::~ComboBox()
{
    // An open list is also held by the screen and can outlive the box, so it must lose its pointer
    // to the box here. It is still null if no items were ever set.
    if (list)
    {
        list->SetDelegate(nullptr);
        list->RemoveFromParent();
    }
}

void ComboBox::CreateButton()
{
    button = ControlsFactory::CreateButton({0, 0, GetSize().x, GetSize().y}, {});
    button->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &ComboBox::OnButton});
    AddControl(button.Get());
}

void ComboBox::SetNewItemsSet(const std::vector<std::string>& newItems)
{
    items = newItems;

    // The list is at least as wide as the box, and padding is added only when a text is wider. For
    // a box of 100, a widest text of 130 gives 150, while one of 90 leaves 100.
    listWidth = GetSize().x;
    for (const std::string& item : items)
    {
        listWidth = std::max(listWidth, ControlsFactory::GetFontLight()->GetStringSize(Widen(item)).x);
    }
    if (listWidth != GetSize().x)
    {
        listWidth += kListPadding;
    }

    if (list)
    {
        list->SetDelegate(nullptr);
        list->RemoveFromParent();
    }
    // Tall enough for every item without scrolling: five items in a box 30 high give 150.
    list = MakeRef<UIList>(Rect(0, 0, listWidth, static_cast<float>(items.size()) * GetSize().y),
                           UIList::ORIENTATION_VERTICAL);
    list->SetDelegate(this);
    ControlsFactory::SetScrollbar(list.Get());
    ControlsFactory::CusomizeListControl(list.Get());

    selectedIndex = 0;
    ControlsFactory::CustomizeButton(button.Get(), items.empty() ? std::wstring() : Widen(items.front()));
    SetSelectedIndex(0, false);
}

void ComboBox::SetSelectedIndex(int index, bool notify)
{
    selectedIndex = index;
    const bool known = index >= 0 && index < static_cast<int>(items.size());
    // A copy, so the text stays valid even if the delegate replaces the items during its callback.
    // An index out of range is still stored and reported, with an empty text.
    const std::string item = known ? items[static_cast<std::size_t>(index)] : std::string();
    button->SetStateText(kButtonTextStates, Widen(item));
    if (notify && delegate)
    {
        delegate->OnItemSelected(this, item, index);
    }
    if (list)
    {
        list->Refresh();
    }
}

bool ComboBox::LoadPropertiesFromYamlNode(const LayoutNode& node, UIYamlLoader&)
{
    const LayoutValue* rect = node.Find("rect");
    button->SetRect(rect ? rect->AsRect() : Rect(GetPosition() - GetPivotPoint(), GetSize()));
    std::vector<std::string> options;
    if (const LayoutValue* listed = node.Find("options"))
    {
        const YamlNode& values = listed->GetNode();
        for (std::uint32_t i = 0; i < values.GetCount(); ++i)
        {
            options.push_back(values[i].AsString());
        }
    }
    SetNewItemsSet(options);
    return true;
}

void ComboBox::LoadFromYamlNode(const LayoutNode& node, UIYamlLoader& loader)
{
    LoadPropertiesFromYamlNode(node, loader);
}

void ComboBox::OnButton(BaseObject*, void*, void*)
{
    if (IsOpen())
    {
        Close();
    }
    else
    {
        Open();
    }
}

void ComboBox::Open()
{
    UIScreen* screen = UIControlSystem::Instance()->GetScreen();
    if (!list || !screen)
    {
        return;
    }
    if (UIControl* parent = GetParent())
    {
        parent->BringChildFront(this);
    }
    const Rect box = GetRect(true);
    const Rect area = screen->GetRect(true);
    // Right-aligned with the box where there is no room for the list to its right.
    const bool roomToTheRight = listWidth <= area.x + area.dx - box.x;
    // With a screen 800 wide and a box at 700 that is 100 wide, a list of 150 does not fit in the
    // remaining 100, so it starts at 650 and ends with the box.
    const float left = roomToTheRight ? box.x : box.x + box.dx - listWidth;
    list->SetPosition({left - area.x, box.y + box.dy - area.y});
    screen->AddControl(list.Get());
    button->SetSelected(true);
    list->Refresh();
}

void ComboBox::Close()
{
    if (list)
    {
        list->RemoveFromParent();
    }
    button->SetSelected(false);
}

void ComboBox::Update(float)
{
    UIScreen* screen = UIControlSystem::Instance()->GetScreen();
    if (!IsOpen() || list->GetParent() != screen)
    {
        return;
    }
    // A tap anywhere but on the box or its list closes the list.
    const UIControl* focus = UIControlSystem::Instance()->GetFocusedControl();
    // The list counts as focused also when it is the grandparent of the focused control. No focus
    // at all closes it too.
    const bool focusInside = focus && (focus == button.Get() || focus == list.Get() ||
                                       (focus->GetParent() && focus->GetParent()->GetParent() == list.Get()));
    if (!focusInside)
    {
        Close();
    }
}

void ComboBox::WillDisappear()
{
    // The list is a child of the screen, so it would stay visible after the box has gone.
    if (IsOpen())
    {
        Close();
    }
}

int ComboBox::ElementsCount(UIList*)
{
    return static_cast<int>(items.size());
}

RefPtr<UIListCell> ComboBox::CellAtIndex(UIList* fromList, int index)
{
    RefPtr<UIListCell> cell = fromList->GetReusableCell(kCellIdentifier);
    if (!cell)
    {
        cell = MakeRef<UIListCell>(Rect(0, 0, listWidth, GetSize().y), kCellIdentifier);
    }
    // A reused cell still carries another item's text and selection, so both are set every time.
    ControlsFactory::CustomizeButton(cell.Get(), Widen(items[static_cast<std::size_t>(index)]));
    cell->SetSelected(index == selectedIndex);
    return cell;
}

int ComboBox::CellWidth(UIList*, int)
{
    return kUnusedCellWidth;
}

int ComboBox::CellHeight(UIList*, int)
{
    return static_cast<int>(GetSize().y);
}

void ComboBox::OnCellSelected(UIList*, UIListCell* cell)
{
    // The delegate is told while the list is still open, and also when the item picked was already
    // selected.
    SetSelectedIndex(cell->GetIndex(), true);
    Close();
}

RefPtr<ComboBox> CreateComboBox()
{
    return MakeRef<ComboBox>();
}

[[maybe_unused]] static const ObjectRegistrator comboBoxRegistrator(
    "ComboBox", []() -> RefPtr<BaseObject> { return CreateComboBox(); }, typeid(ComboBox));
