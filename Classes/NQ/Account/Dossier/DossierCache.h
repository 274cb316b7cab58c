#pragma once

#include "Classes/NQ/Account/Dossier/DossierSyncDelegate.h"
#include "Classes/NQ/Account/Sync/SyncObject.h"
#include "Engine/Core/Files/FilePath.h"

class DossierData;

/// Keeps `DossierData` current: once a session, and whenever the server says so, it asks for the records that changed.
class DossierCache final : public SyncObject<DossierSyncDelegate>
{
public:
    DossierCache();

    void SetData(DossierData* data);
    void OnAccountBecomePlayer() override;
    void OnAccountBecomeNonPlayer() override;

private:
    void SendSyncRequest(int syncId, const CommandCallback& callback) override;
    void OnSyncResponse(int syncId, AccountResults::Enum result, const OC::Val* data,
                        const std::string& error) override;
    void OnSyncComplete(int syncId, const OC::Val& data, const std::string& raw) override;
    void NotifyDelegate(DossierSyncDelegate* delegate, AccountResults::Enum result,
                        const SyncCallback& callback) override;

    Pelma::RefPtr<DossierData> dossierData;
    Pelma::FilePath cachePath;
};
