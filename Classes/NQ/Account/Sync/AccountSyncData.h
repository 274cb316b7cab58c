#pragma once

#include "Classes/NQ/Account/Sync/AccountSyncDataCache.h"
#include "Classes/NQ/Account/Sync/AccountSyncDataDelegate.h"
#include "Classes/NQ/Account/Sync/SyncObject.h"
#include "Engine/Core/Files/FilePath.h"

/// Fetches the account's own data: everything once a session, as a stream that may refer to the cache, and from then
/// on the differences. The waiters are told when the first difference has been applied.
class AccountSyncData final : public SyncObject<AccountSyncDataDelegate>
{
public:
    AccountSyncData();

    void OnAccountBecomePlayer() override;
    void OnAccountBecomeNonPlayer() override;

    /// Whether the whole account has arrived in this session.
    bool HasData() const { return !resyncPending; }
    void SetRevision(std::int32_t value) { revision = value; }

    /// Keeps the file in step with data that did not come from it. Throws, and changes nothing, on a wrong shape.
    void SynchronizeCache(const OC::Val& data);

    /// Whether a data set is the whole account, and not a difference.
    static bool IsFullData(const OC::Val& data);
    /// Whether the server has left out of it what the cache holds.
    static bool RefersToCache(const OC::Val& data);

    /// Applies a difference: None deletes, a dictionary merges into a dictionary, and anything else replaces.
    static void SynchronizeDicts(const OC::Tab& from, OC::Tab& into);

    /// "<folder><server and account>.dat", the name under which an account's caches are kept.
    static Pelma::FilePath GetCachePath(const std::string& folder);
    /// The server and the account, "<host>;<name>": what the files kept for one account are named after.
    static std::string GetOwnerName();

private:
    void SendSyncRequest(int syncId, const CommandCallback& callback) override;
    void OnSyncResponse(int syncId, AccountResults::Enum result, const OC::Val* data,
                        const std::string& error) override;
    void OnSyncComplete(int syncId, const OC::Val& data, const std::string& raw) override;
    void NotifyDelegate(AccountSyncDataDelegate* delegate, AccountResults::Enum result,
                        const SyncCallback& callback) override;

    std::optional<AccountSyncDataCache> cache; ///< only while the account is the player
    Pelma::FilePath cachePath;
};
