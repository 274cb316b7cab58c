/*
 * Feeds a list control with rows that a derived class supplies as entries, and routes touches on
 * rows and their buttons back to that class. For each row the list asks for a size and a cell; the
 * cell is reused or cloned from the header or item prototype, filled by the derived class, and
 * then has its buttons bound to the row index. Selection lives in the shared selection object
 * under this list's type, not in the list control. Since rows are known by index alone, indexes
 * coming back from touches are checked against the current entry count.
 */
#include "Classes/ExternalChat/UI/XChatMixedList.h"

#include "Classes/Options/Controls/ControlsFactory.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/UI/Controls/UIList.h"
#include "Engine/UI/Layout/UIPackage.h"
#include "Engine/UI/Layout/UIPackageLoader.h"

using namespace Pelma;

namespace
{
constexpr const char* kButtonsName = "buttons";

/// The row buttons, with the flag that each reports.
constexpr struct
{
    const char* name;
    XChatMixedList::eButtons flag;
} kRowButtons[] = {
    {"btnInfo", XChatMixedList::BUTTON_INFO},
    {"btnAdd", XChatMixedList::BUTTON_ADD},
    {"btnRemove", XChatMixedList::BUTTON_REMOVE},
};

/// Between right-aligned row buttons, beside a button's own width.
constexpr float kButtonGap = 20;

// Accepts null, so a prototype without the named background can be passed straight from the
// lookup. Offsets of 0 on both sides tie the control's width to its parent's.
void StretchOverWidth(UIControl* control)
{
    if (!control)
    {
        return;
    }
    control->SetAnchor(UIControl::Anchor::Left, 0, false);
    control->SetAnchor(UIControl::Anchor::Right, 0, false);
    control->SetAnchorEnabled(UIControl::Anchor::Left, true, false);
    control->SetAnchorEnabled(UIControl::Anchor::Right, true, false);
}
} // namespace

XChatMixedList::XChatMixedList(UIList* list, const std::string& headerLayout, XChatSelection* selection,
                               XChatSelection::eListType type)
    : selection(selection)
    , listType(type)
    , list(list)
    , itemProto(LoadPrototype(kContactCellLayout))
    , headerProto(LoadPrototype(headerLayout))
{
    list->SetDelegate(this);
    ControlsFactory::SetScrollbar(list, true, list);
}

XChatMixedList::~XChatMixedList()
{
    // Another delegate may have taken over the list since; it is left in place.
    if (list->GetDelegate() == this)
    {
        list->SetDelegate(nullptr);
    }
    // Cells may outlive this object in the list's reuse pool; their buttons must not call it any more.
    for (const RefPtr<UIListCell>& cell : madeCells)
    {
        if (UIControl* buttons = cell->FindByName(kButtonsName))
        {
            for (const auto& button : kRowButtons)
            {
                if (UIControl* control = buttons->FindByName(button.name))
                {
                    control->RemoveEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &XChatMixedList::OnButton});
                }
            }
        }
    }
}

// Never returns null: a layout that fails to load or is empty gives a blank square control, so
// sizing and cloning need no check of their own.
RefPtr<UIControl> XChatMixedList::LoadPrototype(const std::string& layout)
{
    const RefPtr<UIPackage> package = UIPackageLoader().LoadPackage(GetPathToUIYaml(layout));
    if (!package || package->GetControls().empty())
    {
        Logger::Error("XChatMixedList: no cell in %s", layout.c_str());
        return MakeRef<UIControl>(Rect(0, 0, UIListDelegate::kDefaultCellSize, UIListDelegate::kDefaultCellSize));
    }
    // The reference is taken before the control is detached, so leaving its parent cannot destroy
    // it.
    RefPtr<UIControl> prototype = package->GetControls().front();
    prototype->RemoveFromParent();
    prototype->SetInputEnabled(false, false);
    return prototype;
}

int XChatMixedList::ElementsCount(UIList* /*list*/)
{
    return EntriesCount();
}

int XChatMixedList::CellWidth(UIList* fromList, int /*index*/)
{
    return static_cast<int>(fromList->GetSize().x);
}

// The height comes from the prototype, so all rows sharing a prototype are equally high, whatever
// their content.
int XChatMixedList::CellHeight(UIList* /*list*/, int index)
{
    if (index < 0 || index >= EntriesCount())
    {
        return 0;
    }
    return static_cast<int>(GetCellProto(GetEntryAt(index))->GetSize().y);
}

// The index must be that of an existing entry; unlike CellHeight, this does not check it.
RefPtr<UIListCell> XChatMixedList::CellAtIndex(UIList* fromList, int index)
{
    const BaseEntry& entry = GetEntryAt(index);
    const std::string identifier = GetCellId(entry);
    UIControl* prototype = GetCellProto(entry);

    RefPtr<UIListCell> cell = fromList->GetReusableCell(identifier);
    if (!cell)
    {
        cell = MakeRef<UIListCell>(Rect(Vector2(), prototype->GetSize()), identifier);
        cell->AddControl(prototype->Clone().Get());
        // Only new cells are recorded, so each appears once however often it is reused. The
        // destructor needs the full record to unhook the buttons.
        madeCells.push_back(cell);
    }
    // Filling and binding run for reused cells too, which still carry the content and index of
    // their former row.
    SetupCell(cell.Get(), entry);
    BindButtons(cell.Get(), index);
    cell->SetSize({fromList->GetSize().x, cell->GetSize().y});
    fromList->ApplyAlignSettingsForChildren();
    return cell;
}

void XChatMixedList::BindButtons(UIControl* cell, int index)
{
    UIControl* buttons = cell->FindByName(kButtonsName);
    if (!buttons)
    {
        return;
    }
    for (const auto& button : kRowButtons)
    {
        if (UIControl* control = buttons->FindByName(button.name))
        {
            // A reused cell must report its new row only.
            control->RemoveEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &XChatMixedList::OnButton});
            control->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE,
                              {this, &XChatMixedList::OnButton, ToMessageData(index)});
            // The tag carries the button's flag to OnButton, which serves all the buttons with one
            // handler.
            control->SetTag(button.flag);
        }
    }
}

void XChatMixedList::OnButton(BaseObject* caller, void* userData, void* /*callerData*/)
{
    const int index = FromMessageData<int>(userData);
    // The index was stored when the row was bound, and the entries may have become fewer since.
    if (index < 0 || index >= EntriesCount())
    {
        return;
    }
    const auto flag = static_cast<std::uint8_t>(static_cast<UIControl*>(caller)->GetTag());
    HandleCellButton(flag, GetEntryAt(index), index);
}

void XChatMixedList::OnCellSelected(UIList* /*list*/, UIListCell* cell)
{
    const int index = cell->GetIndex();
    if (index < 0 || index >= EntriesCount())
    {
        return;
    }
    HandleCellSelection(GetEntryAt(index), index);
}

void XChatMixedList::Refresh()
{
    list->Refresh();
}

// Refresh is virtual, so an override may settle on another row than the one stored here.
void XChatMixedList::SetSelectedByIndex(int index)
{
    selection->SetSelectedIndex(listType, index < 0 || index >= EntriesCount() ? XChatSelection::kNone : index);
    Refresh();
}

int XChatMixedList::GetSelectedIndex() const
{
    return selection->GetSelectedIndex(listType);
}

// With the rows header, A, B, a selection of 2 stays, while 0 (the header), 3 (past the end) or
// none becomes 1. None is stored before the search, so it remains when there are no items.
void XChatMixedList::EnsureCorrectSelection()
{
    const int selected = GetSelectedIndex();
    if (selected != XChatSelection::kNone && selected < EntriesCount() && !GetEntryAt(selected).IsHeader())
    {
        return;
    }
    selection->SetSelectedIndex(listType, XChatSelection::kNone);
    for (int index = 0; index < EntriesCount(); ++index)
    {
        if (!GetEntryAt(index).IsHeader())
        {
            selection->SetSelectedIndex(listType, index);
            return;
        }
    }
}

// Must make the same distinction as GetCellProto: cells are reused by this id, and a mismatch
// would hand a header's controls to an item row. Override both together.
std::string XChatMixedList::GetCellId(const BaseEntry& entry) const
{
    return entry.IsHeader() ? kHeaderCellId : kContactCellId;
}

UIControl* XChatMixedList::GetCellProto(const BaseEntry& entry) const
{
    return entry.IsHeader() ? headerProto.Get() : itemProto.Get();
}

// Aligns the right edges: a reference 300 wide and a bar 12 wide give x = 288. Only the
// reference's width counts, not its position.
void XChatMixedList::FixVertScrollBar(UIControl* reference)
{
    UIControl* bar = list->FindByName("ScrollBar");
    if (!bar || !reference)
    {
        return;
    }
    bar->SetPosition({reference->GetSize().x - bar->GetSize().x, bar->GetPosition().y});
}

// Changes the prototypes, so it belongs before the first cells are made; a reused cell is not
// cloned again.
void XChatMixedList::ExpandAlignment()
{
    for (UIControl* prototype : {itemProto.Get(), headerProto.Get()})
    {
        StretchOverWidth(prototype);
        StretchOverWidth(prototype->FindByName("cellBack"));
        prototype->ApplyAlignSettingsForChildren();
    }
}

void XChatMixedList::SetupButtons(std::uint8_t flags, UIControl* buttons)
{
    if (!buttons)
    {
        return;
    }
    UIControl* info = buttons->FindByName("btnInfo");
    UIControl* add = buttons->FindByName("btnAdd");
    UIControl* remove = buttons->FindByName("btnRemove");
    // The width of the info button sets the spacing for all. If it is 60, the step is 80: with all
    // flags set, add sits at 80 and info at 160 from the right. With remove hidden they move to 0
    // and 80.
    const float step = (info ? info->GetSize().x : 0) + kButtonGap;

    int shown = 0;
    if (remove)
    {
        // Remove keeps the anchor from its layout, as it is the rightmost whenever it is shown.
        remove->SetVisible((flags & BUTTON_REMOVE) != 0);
        shown += remove->GetVisible() ? 1 : 0;
    }
    if (add)
    {
        add->SetVisible((flags & BUTTON_ADD) != 0);
        if (add->GetVisible())
        {
            add->SetAnchor(UIControl::Anchor::Right, step * static_cast<float>(shown));
            ++shown;
        }
    }
    if (info)
    {
        info->SetVisible((flags & BUTTON_INFO) != 0);
        if (info->GetVisible())
        {
            info->SetAnchor(UIControl::Anchor::Right, step * static_cast<float>(shown));
        }
    }
}

void XChatMixedList::ShowOnlineStatus(UIControl* icon, XChatInstance::eOnlineStatus status)
{
    // Every status other than Online gets the offline frame, even the one that hides the icon.
    icon->SetVisible(status != XChatInstance::NotMutualFriend);
    icon->SetSpriteFrame(status == XChatInstance::Online ? kOnlineFrame : kOfflineFrame);
}
