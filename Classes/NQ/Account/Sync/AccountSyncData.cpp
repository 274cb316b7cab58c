/*
 * Brings the account data up to date in two stages and keeps the local cache beside them. Becoming
 * the player loads the cache and starts a request; a stream delivers the whole account, completed
 * from the cache if it says so, and a second request follows. The answer with a matching
 * difference marks the data synchronised and releases the waiters.
 */
#include "Classes/NQ/Account/Sync/AccountSyncData.h"

#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"
#include "Classes/Utils/Text/Base32.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Files/FileSystem.h"

using namespace Pelma;

namespace
{
constexpr char kCacheFolder[] = "~doc:/account_data_cache/";
}

AccountSyncData::AccountSyncData()
{
    FileSystem::CreateDirectory(kCacheFolder);
}

std::string AccountSyncData::GetOwnerName()
{
    return ConnectionManager::Instance()->GetHost() + ";" + AccountSingleton::Instance()->GetPlayerName();
}

FilePath AccountSyncData::GetCachePath(const std::string& folder)
{
    // The owner name contains ';' and whatever the host and player name bring along, so it is
    // encoded to letters and digits that suit a file name.
    return folder + Base32::Encode(GetOwnerName()) + ".dat";
}

bool AccountSyncData::IsFullData(const OC::Val& data)
{
    return data.get("prevRev").isNone();
}

bool AccountSyncData::RefersToCache(const OC::Val& data)
{
    return data.get("__cache").as<bool>();
}

void AccountSyncData::OnAccountBecomePlayer()
{
    if (!cache)
    {
        cachePath = GetCachePath(kCacheFolder);
        cache.emplace().LoadFromFile(cachePath);
    }
    // The base class sends a request from this call, and that request carries the cache's
    // checksum, so the cache must be loaded before.
    SyncObject::OnAccountBecomePlayer();
}

void AccountSyncData::OnAccountBecomeNonPlayer()
{
    SyncObject::OnAccountBecomeNonPlayer();
    cache.reset();
}

void AccountSyncData::SendSyncRequest(int /*syncId*/, const CommandCallback& callback)
{
    // Until the whole account has arrived the request names revision 0, whatever `revision` holds;
    // after that it names the held one, say 57.
    accountLogic->SendCmdInt3(AccountCommands::CMD_SYNC_DATA, resyncPending ? 0 : revision, cache ? cache->GetCrc() : 0,
                              0, callback);
}

void AccountSyncData::OnSyncResponse(int /*syncId*/, AccountResults::Enum result, const OC::Val* data,
                                     const std::string& /*error*/)
{
    if (result < AccountResults::RES_SUCCESS)
    {
        Resynchronize();
        return;
    }

    const OC::Val& difference = data ? *data : OC::None;
    // A difference only fits the revision it was made from. With 57 held and a `prevRev` of 55 it
    // is dropped unapplied and a new request starts.
    if (const auto previous = difference.get("prevRev").as<std::int32_t>(); previous != revision)
    {
        Logger::Error("%s Incorrect diff received %i != %i", "OnSyncResponse", revision, previous);
        Resynchronize();
        return;
    }

    // Whoever the update reaches already finds the data synchronised.
    state = State::Synchronized;
    accountLogic->Update(!resyncPending, difference);
    resyncPending = false;
    NotifySyncDelegates();
}

void AccountSyncData::OnSyncComplete(int /*syncId*/, const OC::Val& data, const std::string& /*raw*/)
{
    if (RefersToCache(data))
    {
        Logger::Debug("Account data cache is used");
        // The received data are const, so the cache is merged into a copy; where both hold a plain
        // value under one key, the cached one wins.
        OC::Val whole = data;
        SynchronizeDicts(cache->GetValue().tab(), whole.tab());
        accountLogic->Update(false, whole);
    }
    else
    {
        accountLogic->Update(false, data);
    }

    resyncPending = false;
    // `Synchronize` does nothing in the Running state, so without this step the request for the
    // difference would never go out and the waiters would stay queued.
    state = State::Idle;
    Synchronize();
}

void AccountSyncData::NotifyDelegate(AccountSyncDataDelegate* delegate, AccountResults::Enum result,
                                     const SyncCallback& callback)
{
    delegate->OnAccountDataSync(result, callback);
}

void AccountSyncData::SynchronizeCache(const OC::Val& data)
{
    if (!cache)
    {
        return;
    }
    // The whole account starts afresh: a vehicle that was sold on another device would otherwise stay for ever.
    AccountSyncDataCache updated = IsFullData(data) ? AccountSyncDataCache() : *cache;
    // The update may throw half way, so it works on a separate object; the held cache and its file
    // change only after it has succeeded and found something to keep.
    if (updated.UpdateCache(data))
    {
        cache = std::move(updated);
        cache->DumpToFile(cachePath);
    }
}

void AccountSyncData::SynchronizeDicts(const OC::Tab& from, OC::Tab& into)
{
    // For example, {a: None, b: {y: 3}} applied to {a: 1, b: {x: 1, y: 2}} leaves {b: {x: 1, y:
    // 3}}. A key that is new to the target takes the value whole.
    for (const auto& [key, value] : from)
    {
        if (value.isNone())
        {
            into.remove(key);
        }
        else if (OC::Val& held = into[key]; held.isDictionary() && value.isDictionary())
        {
            SynchronizeDicts(value.tab(), held.tab());
        }
        else
        {
            held = value;
        }
    }
}
