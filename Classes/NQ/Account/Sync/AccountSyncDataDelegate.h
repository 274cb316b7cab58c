/*
 * Callback interface through which a waiter learns the result and gets back the callback that it
 * registered.
 */
#pragma once

#include "Classes/Common/AccountProtocol/AccountResults.h"
#include "Engine/Core/Base/Function.h"

/// Waits for the account data; see `SyncObject::WaitForSync`.
class AccountSyncDataDelegate
{
public:
    virtual void OnAccountDataSync(AccountResults::Enum result,
                                   const Pelma::Function<void(AccountResults::Enum)>& callback) = 0;

protected:
    // Protected, so nobody can delete a waiter through this interface.
    ~AccountSyncDataDelegate() = default;
};
