/*
 * Shows the account's system messages as rows of a list and keeps that list current. Each count
 * takes a fresh snapshot of the messages into `listed`, and the cells are then built from that
 * snapshot, so a count has to come before the cells that rely on it. A new system message only
 * refreshes the list, which leads back to the count. Rows are clones of four prototypes loaded
 * from layouts, one for each kind of row, and are reused by kind.
 */
#include "Classes/Hangar/News/NewsTabNotifications.h"

#include "Classes/Hangar/News/NewsNotificationCell.h"
#include "Classes/Hangar/Vehicles/HangarVoduvList.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Messages/SystemMessages.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/UI/Controls/UIList.h"
#include "Engine/UI/Controls/UIListCell.h"
#include "Engine/UI/Controls/UIScrollBar.h"

using namespace Pelma;

namespace
{
/// The messages to list, newest first. A vehicle bought is told while it stands in the garage: once sold, its row
/// would offer to show what is no longer there.
std::vector<RefPtr<const SystemMessages::SysMessage>> Listed()
{
    std::vector<RefPtr<const SystemMessages::SysMessage>> listed;
    const AccountRepository* repository = AccountSingleton::Instance()->GetAccountRepository();
    // Without a repository there is nothing to list, and the caller shows its empty note.
    if (!repository)
    {
        return listed;
    }
    const HangarVoduvList* garage = repository->GetHangarVoduvList();
    const auto& messages = repository->GetSystemMessages()->GetMessages();
    for (auto message = messages.rbegin(); message != messages.rend(); ++message)
    {
        const OC::Val& data = (*message)->data;
        // A purchase is left out only when the garage is known and lacks the vehicle. With no
        // garage, or with data that is not a number, the message stays.
        const bool sold = (*message)->type == SystemMessages::TankBought && garage && data.isNumeric() &&
                          !garage->HasTank(ItemCompactDescr(static_cast<int32>(data.as<int64_t>())));
        if (!sold)
        {
            // The reference keeps the message alive until the next count, even if the repository
            // drops it meanwhile.
            listed.emplace_back(message->Get());
        }
    }
    return listed;
}
} // namespace

NewsTabNotifications::NewsTabNotifications(const Rect& rect)
    : UIControl(rect)
{
    const ControlBinder ui = ControlBinder::Load(this, "NewsTabNotifications.yaml");
    list = ui.Get<UIList>("List");
    list->SetDelegate(this);
    emptyNote = ui.Get("EmptyNote");
    emptyNote->SetVisible(ElementsCount(list.Get()) == 0);
    ui.Get<UIScrollBar>("VerticalScrollbar")->SetDelegate(list.Get());

    // The prototypes take their width from `list`, so it must be bound by now.
    invoicePrototype = LoadCellPrototype("NewsNotificationInvoiceCell.yaml");
    battlePrototype = LoadCellPrototype("NewsNotificationBattleCell.yaml");
    tankBoughtPrototype = LoadCellPrototype("NewsNotificationTankBoughtCell.yaml");
    systemPrototype = LoadCellPrototype("NewsNotificationSystemCell.yaml");

    // Subscribed last, because the handler refreshes the list, and building rows needs the note
    // and the prototypes.
    subscriptions.Add(&AccountSingleton::Instance()->GetPlayerEvents(), PLAYER_EVENT_SYSTEM_MESSAGE,
                      {this, &NewsTabNotifications::OnSysMessage});
}

NewsTabNotifications::~NewsTabNotifications()
{
    // The list is reference-counted and can outlive this object, so it must not keep it as its
    // delegate.
    list->SetDelegate(nullptr);
}

RefPtr<UIControl> NewsTabNotifications::LoadCellPrototype(const std::string& fileName) const
{
    // The holder is only a temporary parent for loading; the reference in `root` keeps the row
    // after the holder is gone. The height stays that of the layout: a root of 300 by 80 in a list
    // 500 wide becomes 500 by 80.
    const RefPtr<UIControl> holder = MakeRef<UIControl>();
    RefPtr<UIControl> root(ControlBinder::Load(holder.Get(), fileName).Get("Root"));
    root->SetSize({list->GetSize().x, root->GetSize().y});
    return root;
}

void NewsTabNotifications::OnSysMessage()
{
    list->Refresh();
}

int NewsTabNotifications::ElementsCount(UIList*)
{
    // The list asks on every refresh, so the rows and the note come and go with the messages and the garage.
    listed = Listed();
    emptyNote->SetVisible(listed.empty());
    return static_cast<int>(listed.size());
}

RefPtr<UIListCell> NewsTabNotifications::CellAtIndex(UIList* fromList, int index)
{
    // An index outside the snapshot gives a null message and type -1, which falls through to the
    // system row.
    const SystemMessages::SysMessage* message =
        index >= 0 && index < std::ssize(listed) ? listed[static_cast<size_t>(index)].Get() : nullptr;
    const int type = message ? message->type : -1;

    const char* identifier = "System";
    UIControl* prototype = systemPrototype.Get();
    if (type == SystemMessages::TankBought)
    {
        identifier = "Tank";
        prototype = tankBoughtPrototype.Get();
    }
    else if (type == SystemMessages::BattleResults)
    {
        identifier = "Battle";
        prototype = battlePrototype.Get();
    }
    else if (type == SystemMessages::GoldReceived || type == SystemMessages::InvoiceReceived)
    {
        identifier = "Invoice";
        prototype = invoicePrototype.Get();
    }

    // The identifier separates the kinds, so a reused cell already contains a clone of the right
    // prototype and only its message has to change.
    RefPtr<UIListCell> cell = fromList->GetReusableCell(identifier);
    if (!cell)
    {
        cell = MakeRef<UIListCell>(Rect({}, prototype->GetSize()), identifier);
        cell->AddControl(prototype->Clone());
    }
    if (auto* content = ControlBinder(cell.Get()).Find<NewsNotificationCell>("Root"))
    {
        content->SetSysMessage(message);
    }
    // Set on reused cells too, which would otherwise keep the name of their former row.
    cell->SetName("Notification" + std::to_string(index));
    return cell;
}

int NewsTabNotifications::CellWidth(UIList*, int)
{
    return static_cast<int>(GetSize().x);
}

int NewsTabNotifications::CellHeight(UIList*, int)
{
    // One height for every row, whatever its kind.
    return static_cast<int>(battlePrototype->GetSize().y);
}
