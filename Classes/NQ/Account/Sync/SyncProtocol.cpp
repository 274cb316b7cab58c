/*
 * Runs one synchronisation request at a time and routes its answer to the derived class. A direct
 * answer goes to `OnSyncResponse`, while an announced stream is subscribed to and its data go to
 * `OnSyncComplete`. Answers carry the id of their request, so late ones are recognised and
 * dropped. Failed streams and data of the wrong shape lead to a resend under the same id, and
 * finally to a disconnect.
 */
#include "Classes/NQ/Account/Sync/SyncProtocol.h"

#include "Classes/NQ/ConnectionManager.h"
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"
#include "Engine/Core/Base/Logger.h"

using namespace Pelma;

namespace
{
constexpr int kLastSyncId = 30000;
/// Long enough to get out of the handler of the stream first.
constexpr float kDisconnectDelaySeconds = 0.01f;
} // namespace

void SyncProtocol::OnAccountBecomePlayer()
{
    // Must come first, as `Synchronize` refuses to start while the state is Disabled.
    state = State::Idle;
    Synchronize();
}

void SyncProtocol::OnAccountBecomeNonPlayer()
{
    // This also makes `IsAwaited` false, so answers still under way are ignored.
    state = State::Disabled;
}

void SyncProtocol::Synchronize()
{
    if (state != State::Running && state != State::Disabled)
    {
        PrepareAndStartSyncRequest();
    }
}

void SyncProtocol::Resynchronize()
{
    if (state != State::Disabled)
    {
        PrepareAndStartSyncRequest();
    }
}

void SyncProtocol::PrepareAndStartSyncRequest()
{
    state = State::Running;
    // Ids run from 1 to 30000 and then wrap: 29999 gives 30000, and 30000 gives 1. The new id is
    // what makes answers to the previous request stale.
    currentSyncId = currentSyncId % kLastSyncId + 1;
    Request(currentSyncId);
}

void SyncProtocol::Request(int syncId)
{
    if (accountLogic && state != State::Disabled)
    {
        SendSyncRequest(syncId, {this, &SyncProtocol::OnCmdResponse, syncId});
    }
}

void SyncProtocol::OnCmdResponse(int syncId, const CommandResponse* response)
{
    if (!IsAwaited(syncId) || response->result == AccountResults::RES_NON_PLAYER)
    {
        return;
    }
    if (response->result == AccountResults::RES_STREAM)
    {
        accountLogic->GetStreamPublisher().AddSingleRequestSubscriber(
            response->requestId, {this, &SyncProtocol::OnStreamSyncComplete, syncId});
        return;
    }
    const OC::Val* data = response->extraData ? &*response->extraData : nullptr;
    Apply(syncId, [&] { OnSyncResponse(syncId, response->result, data, response->errorText); });
}

void SyncProtocol::OnStreamSyncComplete(int syncId, const StreamResponse* stream)
{
    if (!IsAwaited(syncId))
    {
        return;
    }
    if (stream->data.isNone())
    {
        Logger::Error("SyncObject::OnStreamSyncComplete callerData is NULL or OC::None");
        RetryOrGiveUp(syncId);
        return;
    }
    Apply(syncId, [&] { OnSyncComplete(syncId, stream->data, stream->raw); });
}

void SyncProtocol::Apply(int syncId, const Function<void()>& apply)
{
    try
    {
        apply();
    }
    catch (const std::exception& error)
    {
        Logger::Error("SyncObject: the server's data have the wrong shape: %s", error.what());
        // The handler may have set Synchronized before it threw. Running is restored so that new
        // waiters queue up; Disabled is kept, and then no resend goes out.
        state = state == State::Synchronized ? State::Running : state;
        RetryOrGiveUp(syncId);
    }
}

void SyncProtocol::RetryOrGiveUp(int syncId)
{
    // Failures are counted per id: with MAX_RESENDS at 3, the first three send the request again
    // and the fourth disconnects.
    if (++streamErrors[syncId] <= MAX_RESENDS)
    {
        Request(syncId);
        return;
    }
    Logger::Error("SyncObject::OnStreamSyncComplete Too many errors in data stream. Disconnecting.");
    ConnectionManager::Instance()->RequestDisconnect(ConnectionManager::REASON_SYNC_FAILED, kDisconnectDelaySeconds);
}
