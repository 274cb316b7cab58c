/*
 * Holds a command back until a shop sync has ended, then sends it or reports the failure. `waits`
 * counts the open registrations, which the destructor withdraws.
 */
#include "Classes/NQ/Account/Shop/PricedRequester.h"

#include "Classes/NQ/Account/Shop/ShopRequester.h"

PricedRequester::PricedRequester(ShopRequester* shopRequester)
    : shopRequester(shopRequester)
{
}

PricedRequester::~PricedRequester()
{
    for (; waits > 0; --waits)
    {
        shopRequester->RemoveSyncListener(this);
    }
}

int32_t PricedRequester::GetShopRev() const
{
    return shopRequester->GetRevision();
}

void PricedRequester::WhenPricesAreCurrent(Pelma::Function<void()> send, const CommandCallback& callback)
{
    ++waits;
    shopRequester->WaitForSync(this, [send, callback](AccountResults::Enum result) {
        if (result >= AccountResults::RES_SUCCESS)
        {
            send();
        }
        else if (callback)
        {
            const CommandResponse response(0, result);
            callback(&response);
        }
    });
}

void PricedRequester::OnShopDataSync(AccountResults::Enum result, const SyncCallback& callback)
{
    // Counted down first, so that a wait started by the callback, or a destruction it causes,
    // finds the right count.
    --waits;
    callback(result);
}
