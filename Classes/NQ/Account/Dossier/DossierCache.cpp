/*
 * Runs the synchronization of the vehicles' records. On entry to an account it loads the saved
 * file, then either starts a sync or takes what it has as current. The request states the revision
 * and mark already held; the data that arrives is merged, saved to the file and announced to the
 * waiting delegates. `SetData` has to come before the account is entered, or the file is not
 * loaded.
 */
#include "Classes/NQ/Account/Dossier/DossierCache.h"

#include "Classes/NQ/Account/Dossier/DossierData.h"
#include "Classes/NQ/Account/Sync/AccountSyncData.h"
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"
#include "Engine/Core/Files/FileSystem.h"

namespace
{
constexpr char kCacheFolder[] = "~doc:/dossier_cache/";
}

DossierCache::DossierCache()
{
    Pelma::FileSystem::CreateDirectory(kCacheFolder);
}

void DossierCache::SetData(DossierData* data)
{
    dossierData = data;
}

void DossierCache::OnAccountBecomePlayer()
{
    cachePath = AccountSyncData::GetCachePath(kCacheFolder);
    if (dossierData)
    {
        dossierData->LoadFromFile(cachePath);
    }
    if (std::exchange(resyncPending, false))
    {
        SyncObject::OnAccountBecomePlayer();
    }
    else
    {
        state = State::Synchronized;
    }
}

void DossierCache::OnAccountBecomeNonPlayer()
{
    // A sync cut off by leaving the account is remembered, and the next entry starts it again.
    resyncPending |= state != State::Synchronized;
    SyncObject::OnAccountBecomeNonPlayer();
}

void DossierCache::SendSyncRequest(int /*syncId*/, const CommandCallback& callback)
{
    if (dossierData)
    {
        dossierData->PerformEvent(DOSSIER_EVENT_SYNC_STARTED);
    }
    accountLogic->SendCmdInt3(AccountCommands::CMD_SYNC_DOSSIERS,
                              dossierData ? int64_t{dossierData->GetRevision()} : revision,
                              dossierData ? dossierData->GetMaxMark() : 0, 0, callback);
}

void DossierCache::OnSyncResponse(int /*syncId*/, AccountResults::Enum result, const OC::Val* /*data*/,
                                  const std::string& /*error*/)
{
    if (result < AccountResults::RES_SUCCESS)
    {
        Resynchronize();
        return;
    }
    state = State::Synchronized;
    NotifySyncDelegates();
}

void DossierCache::OnSyncComplete(int /*syncId*/, const OC::Val& data, const std::string& /*raw*/)
{
    // Kept here as well, since without a `DossierData` the next request takes its revision from
    // this field.
    revision = data.at(0).as<int32_t>();
    if (dossierData)
    {
        // Throws on data of the wrong shape, before the file is written and the state set, so
        // neither claims records that were not merged.
        dossierData->SynchronizeData(data);
        dossierData->DumpToFile(cachePath);
    }
    state = State::Synchronized;
    NotifySyncDelegates();
}

void DossierCache::NotifyDelegate(DossierSyncDelegate* delegate, AccountResults::Enum result,
                                  const SyncCallback& callback)
{
    delegate->OnDossierSync(result, callback);
}
