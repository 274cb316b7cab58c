/*
 * Declares the callback that reports how a shop sync ended; the protected destructor bars deleting
 * a waiter through this interface.
 */
#pragma once

#include "Classes/Common/AccountProtocol/AccountResults.h"
#include "Engine/Core/Base/Function.h"

/// Waits for the shop's prices; see `SyncObject::WaitForSync`.
class ShopSyncDataDelegate
{
public:
    virtual void OnShopDataSync(AccountResults::Enum result,
                                const Pelma::Function<void(AccountResults::Enum)>& callback) = 0;

protected:
    ~ShopSyncDataDelegate() = default;
};
