#pragma once

#include "Classes/NQ/Account/Commands/CommandResponse.h"
#include "Classes/NQ/Account/Commands/StreamResponse.h"

#include <map>

class AccountGameLogic;

/// Keeps one block of server data current by its revision: the requests, their ids, the hand-over to a stream and the
/// retries. Derive from `SyncObject`, which adds the waiters.
class SyncProtocol : public Pelma::BaseObject
{
public:
    enum class State
    {
        Idle,
        Synchronized,
        Running,
        Disabled, ///< no account is the player
    };

    /// How often a request whose stream fails is sent again.
    static constexpr int MAX_RESENDS = 3;

    virtual void OnAccountBecomePlayer();
    virtual void OnAccountBecomeNonPlayer();

    /// Does nothing while a request runs.
    virtual void Synchronize();
    /// Abandons a request that runs.
    virtual void Resynchronize();

    virtual void SetAccountGameLogic(AccountGameLogic* logic) { accountLogic = logic; }

    State GetState() const { return state; }
    std::int32_t GetRevision() const { return revision; }

protected:
    /// Only called while there is an `accountLogic`.
    virtual void SendSyncRequest(int syncId, const CommandCallback& callback) = 0;

    // These two get only answers to the current request, and never RES_NON_PLAYER or None. Either may throw on data
    // of the wrong shape, which counts as a failed stream: the request is repeated, and in the end given up.

    /// An answer that announces no stream. `data` may be null.
    virtual void OnSyncResponse(int syncId, AccountResults::Enum result, const OC::Val* data,
                                const std::string& error) = 0;
    virtual void OnSyncComplete(int syncId, const OC::Val& data, const std::string& raw) = 0;

    virtual void PrepareAndStartSyncRequest();

    AccountGameLogic* accountLogic = nullptr;
    /// Set until the derived class clears it, which also says what it means.
    bool resyncPending = true;
    std::int32_t revision = 0;
    State state = State::Idle;

private:
    void Request(int syncId);
    void OnCmdResponse(int syncId, const CommandResponse* response);
    void OnStreamSyncComplete(int syncId, const StreamResponse* stream);
    bool IsAwaited(int syncId) const { return syncId == currentSyncId && state != State::Disabled; }
    void Apply(int syncId, const Pelma::Function<void()>& apply);
    void RetryOrGiveUp(int syncId);

    int currentSyncId = 1;
    std::map<int, int> streamErrors; ///< by sync id
};
