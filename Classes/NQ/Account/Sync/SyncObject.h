#pragma once

#include "Classes/NQ/Account/Sync/SyncProtocol.h"

#include <algorithm>
#include <vector>

using SyncCallback = Pelma::Function<void(AccountResults::Enum)>;

/// Synchronised server data that can be waited for. `Delegate` is the interface of those who wait.
template <class Delegate>
class SyncObject : public SyncProtocol
{
public:
    /// The delegate is told once, and handed the callback: at once with RES_CACHE when the data are current or with
    /// RES_NON_PLAYER when there is no account, otherwise with RES_SUCCESS when they are in. It is borrowed, so one
    /// that goes before that must call `RemoveSyncListener`.
    void WaitForSync(Delegate* delegate, const SyncCallback& callback = {})
    {
        if (state == State::Synchronized)
        {
            NotifyDelegate(delegate, AccountResults::RES_CACHE, callback);
        }
        else if (state == State::Disabled)
        {
            NotifyDelegate(delegate, AccountResults::RES_NON_PLAYER, callback);
        }
        else
        {
            waiters.push_back({delegate, callback});
        }
    }

    /// Withdraws the delegate's first wait.
    void RemoveSyncListener(Delegate* delegate)
    {
        for (std::vector<Waiter>* list : {&beingTold, &waiters})
        {
            if (const auto found = std::ranges::find(*list, delegate, &Waiter::delegate); found != list->end())
            {
                list->erase(found);
                return;
            }
        }
    }

protected:
    virtual void NotifyDelegate(Delegate* delegate, AccountResults::Enum result, const SyncCallback& callback) = 0;

    /// A waiter may withdraw another; one that it adds waits for the next synchronisation.
    void NotifySyncDelegates()
    {
        beingTold.insert(beingTold.end(), waiters.begin(), waiters.end());
        waiters.clear();
        while (!beingTold.empty())
        {
            const Waiter waiter = beingTold.front();
            beingTold.erase(beingTold.begin());
            if (waiter.delegate)
            {
                NotifyDelegate(waiter.delegate, AccountResults::RES_SUCCESS, waiter.callback);
            }
        }
    }

private:
    struct Waiter
    {
        Delegate* delegate;
        SyncCallback callback;
    };

    std::vector<Waiter> waiters;
    std::vector<Waiter> beingTold;
};
