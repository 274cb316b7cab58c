/*
 * Shows a chat history as a scrolling list whose cells are cloned from one prototype. The
 * prototype is also the measuring tool: a message is laid out in it at the list's width and the
 * resulting height is kept in the item, so heights can be answered without building a cell. The
 * list control takes counts, heights and cells from here, and these come from a storage that can
 * be swapped. Items must therefore be measured and stored before the list is told to update. A tap
 * on a cell returns to the listener through the item's index.
 */
#include "Classes/ExternalChat/Logic/XChatMessagesList.h"

#include "Classes/ExternalChat/UI/ChatMsgListControl.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/Options/Controls/ControlsFactory.h"
#include "Classes/Utils/Helpers.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Render/Text/Font.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIPackage.h"
#include "Engine/UI/Layout/UIPackageLoader.h"

#include <algorithm>

using namespace Pelma;

// Components run from 0 to 1, so 160 of 255 is written as 0.627451.
const Color XChatMessagesList::MSG_OWN_TEXT_COLOR{1, 1, 1, 1};
const Color XChatMessagesList::MSG_TEXT_COLOR{0.627451f, 0.7254902f, 0.8039216f, 1};
const Color XChatMessagesList::MSG_SYSTEM_COLOR{0.5804f, 0.7686f, 0.0039f, 1};
const Color XChatMessagesList::MSG_WARNING_COLOR{0.7686f, 0.0235f, 0.0431f, 1};
const Color XChatMessagesList::NICK_COLOR{1, 1, 1, 1};
const Color XChatMessagesList::NICK_MODERATOR_COLOR{1, 0.3137255f, 0, 1};

namespace
{
constexpr char kScrollBarName[] = "ScrollBar";

// Without the layout a bare control stands in. It has no labels, so lookups by name give null and
// users of the labels check for that.
RefPtr<UIControl> LoadCellPrototype()
{
    const RefPtr<UIPackage> package = UIPackageLoader().LoadPackage(GetPathToUIYaml("chatCell.yaml"));
    UIControl* cell = package ? package->GetControl("chatMsgCell") : nullptr;
    if (!cell)
    {
        Logger::Error("XChatMessagesList: chatCell.yaml has no chatMsgCell");
        return MakeRef<UIControl>(Rect(0, 0, 100, 44));
    }
    // The reference is taken before the cell leaves its parent, so the cell outlives both that
    // removal and the package.
    RefPtr<UIControl> prototype(cell);
    prototype->RemoveFromParent();
    return prototype;
}

UIStaticText* Text(UIControl* cell, const char* name)
{
    return cell->FindByName<UIStaticText>(name);
}
} // namespace

XChatMessagesList::XChatMessagesList(UIControl* parent)
    : list(MakeRef<ChatMsgListControl>(this))
    , cellPrototype(LoadCellPrototype())
    , storage(MakeRef<XChatMessagesStorage>())
{
    list->SetRect(Rect(Vector2(), parent->GetSize()));
    parent->AddControl(list.Get());
    list->AnchorToParentEdges();

    UIStaticText* text = MessageTextOf(cellPrototype.Get());
    minItemHeight = cellPrototype->GetSize().y;
    if (text && text->GetFont())
    {
        minItemHeight = std::max(minItemHeight, text->GetFont()->GetFontHeight());
    }
    cellPrototype->SetSize({list->GetSize().x, minItemHeight});
    if (text)
    {
        textMargins =
            text->GetAnchorDistance(UIControl::Anchor::Left) + text->GetAnchorDistance(UIControl::Anchor::Right);
    }
    list->Refresh();

    ControlsFactory::SetScrollbar(list.Get(), true, list.Get());
    if (UIControl* bar = list->FindByName(kScrollBarName))
    {
        bar->SetAnchor(UIControl::Anchor::Right, 0, false);
        bar->SetAnchor(UIControl::Anchor::Top, 0, false);
        bar->SetAnchor(UIControl::Anchor::Bottom, 0);
    }
    // Must be read before CalcItemSize first replaces the prototype's text, as later heights are
    // measured against it.
    baseTextHeight = text ? text->GetTextSize().y : 0;
}

// The parent also holds the list, which keeps a pointer to this object, so the list is detached
// here.
XChatMessagesList::~XChatMessagesList()
{
    list->RemoveFromParent();
}

UIStaticText* XChatMessagesList::MessageTextOf(UIControl* cell) const
{
    return Text(cell, "msgText");
}

Font* XChatMessagesList::GetFont() const
{
    const UIStaticText* text = Text(cellPrototype.Get(), "msgText");
    return text ? text->GetFont() : nullptr;
}

void XChatMessagesList::CalcItemSize(XChatMessagesStorage::CellDataItem& item)
{
    UIStaticText* text = MessageTextOf(cellPrototype.Get());
    float height = minItemHeight;
    if (text)
    {
        text->SetText(Helpers::Utf8ToWString(item.Msg()), {list->GetSize().x - textMargins, -1});
        // Only growth beyond the prototype's own text is added: with a minimum of 44 and a base of
        // 20, a text 60 high gives 84, and one 10 high stays at 44.
        height = std::max(minItemHeight, minItemHeight + text->GetTextSize().y - baseTextHeight);
    }
    item.height = height;
    item.needsMeasure = false;
}

void XChatMessagesList::PostMessage(const XChatMessagesStorage::CellDataItem& item)
{
    XChatMessagesStorage::CellDataItem copy = item;
    copy.height = -1;
    CalcItemSize(copy);
    storage->AddItem(copy);
    list->AddNew();
}

// Null gives a fresh empty storage, so the other methods can use it unchecked.
void XChatMessagesList::SetStorage(XChatMessagesStorage* newStorage)
{
    storage = newStorage ? RefPtr<XChatMessagesStorage>(newStorage) : MakeRef<XChatMessagesStorage>();
    if (storage->needsMeasure)
    {
        for (XChatMessagesStorage::CellDataItem& item : storage->items)
        {
            CalcItemSize(item);
        }
        storage->needsMeasure = false;
        // The total depends on the item heights, so it follows the loop.
        storage->CalcTotalHeight();
    }
    list->Refresh();
    list->ShowLastItem();
}

void XChatMessagesList::ShowLastItem()
{
    list->ShowLastItem();
}

int XChatMessagesList::GetItemsCount()
{
    return static_cast<int>(storage->items.size());
}

float XChatMessagesList::GetItemHeightForIndex(int index)
{
    return index < 0 || index >= GetItemsCount() ? 0 : storage->items[index].height;
}

float XChatMessagesList::GetTotalItemsHeight()
{
    return storage->totalHeight;
}

// A reused cell may still show another message, so text, colours and background are all set again.
RefPtr<UIControl> XChatMessagesList::GetItemControlForIndex(int index, UIControl* reused)
{
    RefPtr<UIControl> cell = reused ? RefPtr<UIControl>(reused) : cellPrototype->Clone();
    if (index < 0 || index >= GetItemsCount())
    {
        return cell;
    }
    const XChatMessagesStorage::CellDataItem& item = storage->items[index];
    cell->SetSize({list->GetSize().x, item.height});

    UIStaticText* from = Text(cell.Get(), "fromName");
    UIStaticText* text = MessageTextOf(cell.Get());
    if (from)
    {
        from->SetText(item.from.empty() ? std::wstring() : Helpers::Utf8ToWString(item.from) + L":");
        from->SetTextColor(item.fromModerator ? NICK_MODERATOR_COLOR : NICK_COLOR);
    }
    if (text)
    {
        text->SetText(Helpers::Utf8ToWString(item.Msg()));
        // Own messages are recognised by sender name alone; the system and warning types override
        // this colour.
        const bool own = item.from == AccountSingleton::Instance()->GetPlayerName();
        Color color = own ? MSG_OWN_TEXT_COLOR : MSG_TEXT_COLOR;
        if (item.type == XChatMessagesStorage::CellDataItem::TYPE_SYSTEM)
        {
            color = MSG_SYSTEM_COLOR;
        }
        else if (item.type == XChatMessagesStorage::CellDataItem::TYPE_WARNING)
        {
            color = MSG_WARNING_COLOR;
        }
        text->SetTextColor(color);
    }
    if (UIStaticText* time = Text(cell.Get(), "timeText"))
    {
        time->SetText(item.timeText);
    }
    if (UIControl* background = cell->FindByName("chatMsgCellBg"))
    {
        // Striping: index 0 has no background, index 1 has one.
        background->SetVisible(index % 2 == 1);
    }

    // A reused cell still carries the handler bound to its former index.
    cell->RemoveAllEvents();
    for (const auto& child : cell->GetChildren())
    {
        child->SetInputEnabled(false);
    }
    cell->SetInputEnabled(true, false);
    cell->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &XChatMessagesList::OnCellClick, ToMessageData(index)});
    return cell;
}

void XChatMessagesList::OnCellClick(BaseObject* /*caller*/, void* index, void* /*callerData*/)
{
    const int at = FromMessageData<int>(index);
    // The storage may have been replaced since the cell was built, so its index is checked again.
    if (at < 0 || at >= GetItemsCount())
    {
        return;
    }
    const XChatMessagesStorage::CellDataItem& item = storage->items[at];
    Logger::Debug("clicked on message %s from %s, index = %i", item.Msg(), item.from, at);
    if (listener)
    {
        listener->OnChatItemSelected(item, at);
    }
}
