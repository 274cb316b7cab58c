#pragma once

#include "Classes/Utils/ScopedSubscriptions.h"
#include "Engine/UI/Controls/UIListDelegate.h"
#include "Engine/UI/UIControl.h"

#include "Classes/NQ/Account/Messages/SystemMessages.h"

#include <string>
#include <vector>

namespace Pelma
{
class UIList;
}

/// The account's system messages, newest first, each in the row of its kind.
class NewsTabNotifications final : public Pelma::UIControl, public Pelma::UIListDelegate
{
public:
    explicit NewsTabNotifications(const Pelma::Rect& rect);

    int ElementsCount(Pelma::UIList* list) override;
    Pelma::RefPtr<Pelma::UIListCell> CellAtIndex(Pelma::UIList* list, int index) override;
    int CellWidth(Pelma::UIList* list, int index) override;
    int CellHeight(Pelma::UIList* list, int index) override;

protected:
    ~NewsTabNotifications() override;

private:
    Pelma::RefPtr<Pelma::UIControl> LoadCellPrototype(const std::string& fileName) const;
    void OnSysMessage();

    Pelma::RefPtr<Pelma::UIList> list;
    /// What the list shows, as it was at its last count.
    std::vector<Pelma::RefPtr<const SystemMessages::SysMessage>> listed;
    /// Says that there is nothing to list, while there is not.
    Pelma::RefPtr<Pelma::UIControl> emptyNote;
    Pelma::RefPtr<Pelma::UIControl> invoicePrototype;
    Pelma::RefPtr<Pelma::UIControl> battlePrototype;
    Pelma::RefPtr<Pelma::UIControl> tankBoughtPrototype;
    Pelma::RefPtr<Pelma::UIControl> systemPrototype;
    ScopedSubscriptions subscriptions;
};
