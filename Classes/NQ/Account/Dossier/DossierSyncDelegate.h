#pragma once

#include "Classes/Common/AccountProtocol/AccountResults.h"
#include "Engine/Core/Base/Function.h"

/// Waits for the vehicles' statistics records; see `SyncObject::WaitForSync`.
class DossierSyncDelegate
{
public:
    virtual void OnDossierSync(AccountResults::Enum result,
                               const Pelma::Function<void(AccountResults::Enum)>& callback) = 0;

protected:
    ~DossierSyncDelegate() = default;
};
