#pragma once

#include "Classes/NQ/Account/Commands/BaseRequester.h"
#include "Classes/NQ/Account/Shop/ShopSyncDataDelegate.h"

class ShopRequester;

/// A requester whose commands spend something, and so name the revision of the prices that the player saw.
class PricedRequester : public BaseRequester, private ShopSyncDataDelegate
{
public:
    explicit PricedRequester(ShopRequester* shopRequester);

protected:
    ~PricedRequester() override;

    int32_t GetShopRev() const;
    /// Runs `send` once the prices are current. When there is no account, `callback` is told so in its place.
    void WhenPricesAreCurrent(Pelma::Function<void()> send, const CommandCallback& callback);

private:
    void OnShopDataSync(AccountResults::Enum result,
                        const Pelma::Function<void(AccountResults::Enum)>& callback) override;

    Pelma::RefPtr<ShopRequester> shopRequester;
    int waits = 0;
};
