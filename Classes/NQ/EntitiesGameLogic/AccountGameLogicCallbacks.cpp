// What AccountGameLogic does with the server's calls and with the steps of its entity's life.

#include "Classes/Chat/ClientChat.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Prebattle/ClientPrebattle.h"
#include "Classes/Hangar/Vehicles/HangarVoduvList.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Dossier/DossierCache.h"
#include "Classes/NQ/Account/Shop/ShopRequester.h"
#include "Classes/NQ/Account/SpecialOffers.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"
#include "Classes/NQ/NQApp.h"
#include "Classes/NQ/Tokens/TXAAuthTokenProviderSingleton.h"
#include "Classes/Utils/ValUtils.h"
#include "Engine/Core/Base/Logger.h"

using namespace Pelma;

namespace
{
// The singleton is not checked, so it must exist whenever the server's calls or the entity's steps
// arrive here.
AccountSingleton& Hub()
{
    return *AccountSingleton::Instance();
}

void Raise(ePlayerEvent event)
{
    Hub().GetPlayerEvents().PerformEvent(event);
}

// Handlers get a pointer to this by-value copy, good only during the call. Its type is deduced
// from the argument: an error code arrives as `uint8_t*`, and handlers must cast to just that
// type.
template <class Data>
void Raise(ePlayerEvent event, Data data)
{
    Hub().GetPlayerEvents().PerformEventWithData(event, &data);
}

// `call` only names the caller in the log. On false, `value` must not be used.
bool Unpickle(const char* call, const std::string& bytes, OC::Val& value)
{
    const bool loaded = ValUtils::TarvoLoadValFromString(bytes, value);
    if (!loaded)
    {
        Logger::Error("[AccountGameLogic::%s] Wrong pickled data was recieved", call);
    }
    return loaded;
}

/// Reading a value of the wrong shape throws, in any code that the server's data reach. That must not end the frame.
bool Guarded(const char* call, const Function<void()>& read)
{
    // Catches only what derives from `std::exception`. Changes that `read` made before the throw
    // remain, so code that must be all or nothing has to arrange that itself, as `ReadGuiContext`
    // does.
    try
    {
        read();
        return true;
    }
    catch (const std::exception& error)
    {
        Logger::Error("[AccountGameLogic::%s] The server's data have the wrong shape: %s", call, error.what());
        return false;
    }
}
} // namespace

void AccountGameLogic::onBecomePlayer()
{
    Logger::Debug("AccountGameLogic::onBecomePlayer() %d", entity()->entityID());
    // The hub is told first, and only then asked for the hangar context.
    Hub().OnAccountBecomePlayer(this);
    hangarContext = Hub().GetHangarContext();
}

void AccountGameLogic::onBecomeNonPlayer()
{
    Logger::Debug("AccountGameLogic::onBecomeNonPlayer()");
    // The flag is cleared before the event, so handlers already see the player out of the queue,
    // and the event is raised only if the player was in it.
    if (std::exchange(inTutorialQueue, false))
    {
        Raise(PLAYER_EVENT_TUTORIAL_QUEUE_LEFT);
    }
    if (std::exchange(inRandomQueue, false))
    {
        Raise(PLAYER_EVENT_RANDOM_QUEUE_LEFT);
    }
    // From here on `GetRepository` returns null, so data that still come in are ignored while the
    // hub winds down.
    hangarContext.Reset();
    Hub().OnAccountBecomeNonPlayer();
}

void AccountGameLogic::onEnterWorld()
{
    Logger::Debug("%s %d", "onEnterWorld", entity()->entityID());
}

AccountRepository* AccountGameLogic::GetRepository() const
{
    return hangarContext ? hangarContext->GetAccountRepository() : nullptr;
}

void AccountGameLogic::showGUI(const std::string& pickledContext)
{
    // Cleared before the context is read, so that even a damaged one leaves the hangar's requests
    // open.
    Hub().arenaInProgress = false;
    OC::Val context;
    // The order matters: `ReadGuiContext` runs only on a value that was unpacked. If either step
    // fails, the rest is skipped and the hub is not told to show the hangar.
    if (!Unpickle("showGUI", pickledContext, context) || !Guarded("showGUI", [&] { ReadGuiContext(context); }))
    {
        return;
    }
    // Rebuilt from the id just read, marked as not joined now, since the player was already in it.
    // An id of 0 drops the old object.
    prebattle = prebattleId != 0 ? MakeRef<ClientPrebattle>(prebattleId, /*joinedNow*/ false) : nullptr;
    if (AccountRepository* repository = GetRepository(); repository && !prebattle)
    {
        // The squad that held the player to one vehicle may have ended during the battle.
        repository->GetHangarVoduvList()->selectionLocked = false;
    }
    // The clock is corrected before `OnShowGUI`, so whatever that call sets off can already use
    // the server's time.
    Hub().SetTimeCorrection(NQApp::Instance()->GetClientTime(), serverUtc);
    Hub().OnShowGUI(inRandomQueue, inTutorialQueue, prebattleId, databaseId);
}

// The last three optional fields fall back on the present values. With `prebattleId` at 77 and no
// "prebattleID" in the context, it stays 77 and `showGUI` makes the object for 77 again.
void AccountGameLogic::ReadGuiContext(const OC::Val& context)
{
    // All is read before anything is kept, so that a bad context changes nothing.
    std::tie(databaseId, inRandomQueue, inTutorialQueue, prebattleId, serverUtc, sessionStartedAt) =
        std::tuple(context.at("databaseID").as<uint64>(), context.get("inRandomQueue").as<bool>(),
                   context.get("inTutorialQueue").as<bool>(), context.get("prebattleID", prebattleId).as<uint32>(),
                   context.get("serverUTC", serverUtc).as<double>(),
                   context.get("sessionStartedAt", sessionStartedAt).as<double>());
}

void AccountGameLogic::update(const std::string& pickledDifference)
{
    if (OC::Val difference; Unpickle("update", pickledDifference, difference))
    {
        Guarded("update", [&] { Update(true, difference); });
    }
}

void AccountGameLogic::Update(bool notify, const OC::Val& data)
{
    // Without a repository the data are dropped, not kept for later.
    if (AccountRepository* repository = GetRepository())
    {
        repository->Update(notify, data);
    }
}

void AccountGameLogic::onCmdResponse(const int16_t& requestID, const int16_t& resultID, const std::string& errorText)
{
    // The empty extra data make `onCmdResponseExt` skip the unpacking, so `extraData` is left as
    // the response was built.
    onCmdResponseExt(requestID, resultID, errorText, {});
}

void AccountGameLogic::onCmdResponseExt(const int16_t& requestID, const int16_t& resultID, const std::string& errorText,
                                        const std::string& pickledExtra)
{
    // Taking the entry out first means a repeated answer finds nothing, and the callback may
    // itself send commands that add to the map.
    const auto entry = callbacks.extract(requestID);
    if (entry.empty())
    {
        return;
    }
    CommandResponse response(requestID, static_cast<AccountResults::Enum>(resultID), errorText);
    // Extra data that cannot be unpacked are logged, but the callback still runs, with `extraData`
    // unset, so the requester is not left waiting.
    if (OC::Val extra; !pickledExtra.empty() && Unpickle("onCmdResponseExt", pickledExtra, extra))
    {
        response.extraData = std::move(extra);
    }
    // The response lives on this stack frame, so callbacks must not keep the pointer.
    Guarded("onCmdResponseExt", [&] { entry.mapped()(&response); });
}

void AccountGameLogic::OnStreamComplete(int streamId, const std::string& description, const std::string& payload)
{
    // Subscribers read the payload inside this call, so malformed data throw here and are only
    // logged.
    Guarded("OnStreamComplete", [&] { streams.OnStreamComplete(streamId, description, payload); });
}

void AccountGameLogic::resyncDossiers()
{
    if (AccountRepository* repository = GetRepository())
    {
        repository->GetDossierCache()->Resynchronize();
    }
}

void AccountGameLogic::reloadShop()
{
    if (AccountRepository* repository = GetRepository())
    {
        repository->GetShopRequester()->Resynchronize();
    }
}

void AccountGameLogic::processSpecialOffer(const int32_t& offerID, const std::string& data)
{
    Logger::Debug("AccountGameLogic::processSpecialOffer = ID: %d, Data: %s", offerID, data);
    if (AccountRepository* repository = GetRepository())
    {
        // The offer's data are passed on as received; nothing here unpacks them.
        repository->GetSpecialOffers()->SetSpecialOffer(offerID, data);
    }
}

void AccountGameLogic::onKickedFromServer(const std::string& reason, const uint8_t& isBan, const uint32_t& expiryTime)
{
    if (isBan != 0)
    {
        ConnectionManager::Instance()->OnKickedFromServer(reason, expiryTime);
    }
}

void AccountGameLogic::onTokenReceived(const uint16_t& requestID, const uint8_t& tokenType, const std::string& token)
{
    // Matching by `requestID` is left to the provider singleton, as the id was not given out by
    // `Expect`.
    TXAAuthTokenProviderSingleton::Instance()->ParseTXAAuthToken(requestID, tokenType, token);
}

void AccountGameLogic::onClientOptionsLoad(const int16_t& resultID, const std::string& errorText,
                                           const std::string& options)
{
    onOptionsLoad(static_cast<AccountResults::Enum>(resultID), errorText, options);
}

void AccountGameLogic::onClientOptionsSave(const int16_t& resultID, const std::string& errorText)
{
    onOptionsSave(static_cast<AccountResults::Enum>(resultID), errorText);
}

void AccountGameLogic::receiveServerStats(const ServerStatistics& statistics)
{
    Hub().ReceiveServerStats(statistics);
}

void AccountGameLogic::receiveQueueInfo(const ValueOrNull<RandomQueueInfo>& randomQueue,
                                        const ValueOrNull<CompaniesQueueInfo>& companiesQueue)
{
    // Either part may be absent. One call can raise two events, one, or none.
    if (randomQueue)
    {
        Raise(PLAYER_EVENT_RANDOM_QUEUE_INFO, *randomQueue);
    }
    if (companiesQueue)
    {
        Raise(PLAYER_EVENT_COMPANIES_QUEUE_INFO, *companiesQueue);
    }
}

void AccountGameLogic::onEnqueuedRandom()
{
    // The flag is set before the event so that handlers asking `IsInRandomQueue` get the new
    // state. The other queue calls keep the same order.
    inRandomQueue = true;
    Raise(PLAYER_EVENT_ENQUEUED_RANDOM);
}

void AccountGameLogic::onEnqueueRandomFailure(const uint8_t& errorCode, const std::string& /*errorText*/)
{
    // `inRandomQueue` is left alone, because a refused request changes nothing about the queue.
    Raise(PLAYER_EVENT_ENQUEUE_RANDOM_FAILURE, errorCode);
}

void AccountGameLogic::onDequeuedRandom()
{
    inRandomQueue = false;
    Raise(PLAYER_EVENT_DEQUEUED_RANDOM);
}

void AccountGameLogic::onKickedFromRandomQueue()
{
    inRandomQueue = false;
    Raise(PLAYER_EVENT_KICKED_FROM_RANDOM_QUEUE);
}

void AccountGameLogic::onTutorialEnqueued(const uint64_t& number, const int32_t& waitMilliseconds)
{
    // Setting the flag and reading its old value together tells the two cases apart. The first
    // call after joining raises `PLAYER_EVENT_TUTORIAL_ENQUEUED` and the next ones
    // `PLAYER_EVENT_TUTORIAL_QUEUE_INFO`; if `showGUI` already reported the player in the queue,
    // even the first is only information.
    const bool wasInQueue = std::exchange(inTutorialQueue, true);
    Raise(wasInQueue ? PLAYER_EVENT_TUTORIAL_QUEUE_INFO : PLAYER_EVENT_TUTORIAL_ENQUEUED,
          QueuePosition::FromServer(number, waitMilliseconds));
}

void AccountGameLogic::onTutorialEnqueueFailure(const uint8_t& errorCode, const std::string& /*errorText*/)
{
    Raise(PLAYER_EVENT_TUTORIAL_ENQUEUE_FAILURE, errorCode);
}

void AccountGameLogic::onTutorialDequeued()
{
    inTutorialQueue = false;
    Raise(PLAYER_EVENT_TUTORIAL_DEQUEUED);
}

void AccountGameLogic::onKickedFromTutorialQueue()
{
    // Listeners cannot tell a kick from leaving by choice: both raise the same event. The random
    // queue has separate events.
    onTutorialDequeued();
}

void AccountGameLogic::onArenaCreated()
{
    // From now on the hangar's requests are dropped, until `showGUI` or a failure to stay in the
    // arena clears the flag.
    Hub().arenaInProgress = true;
    // The prebattle is dropped quietly, without `PrebattleLeft` and without an event, unlike in
    // `onPrebattleLeft`.
    prebattle.Reset();
    prebattleId = 0;
}

void AccountGameLogic::onArenaJoinFailure(const uint8_t& /*errorCode*/, const std::string& /*errorText*/)
{
    // Clearing the flag lets the hangar's requests through again without waiting for another
    // `showGUI`.
    Hub().arenaInProgress = false;
}

void AccountGameLogic::onKickedFromArena(const uint8_t& /*reasonCode*/)
{
    Hub().arenaInProgress = false;
}

void AccountGameLogic::onPrebattleJoined(const int32_t& prebattleID)
{
    // The cast brings back large ids that came in as negative numbers: -294967296 becomes
    // 4000000000. Id and object are both in place before the event.
    prebattleId = static_cast<uint32>(prebattleID);
    prebattle = MakeRef<ClientPrebattle>(prebattleId, /*joinedNow*/ true);
    Raise(PLAYER_EVENT_PREBATTLE_JOINED);
}

void AccountGameLogic::onPrebattleJoinFailure(const uint8_t& errorCode)
{
    Raise(PLAYER_EVENT_PREBATTLE_JOIN_FAILURE, errorCode);
}

void AccountGameLogic::onPrebattleLeft()
{
    if (prebattle)
    {
        // Called while the object is still held and `prebattleId` still set. Both are cleared
        // before the event, so its handlers find no prebattle.
        prebattle->PrebattleLeft();
    }
    prebattle.Reset();
    prebattleId = 0;
    Raise(PLAYER_EVENT_PREBATTLE_LEFT);
}

void AccountGameLogic::onKickedFromPrebattle(const uint8_t& /*reasonCode*/)
{
    // Treated like leaving by choice; the reason is not passed on.
    onPrebattleLeft();
}

void AccountGameLogic::updatePrebattle(const uint8_t& kind, const std::string& payload)
{
    // An update that comes after the prebattle was dropped has nothing to apply to and is ignored.
    if (prebattle)
    {
        prebattle->Update(kind, payload);
    }
}

void AccountGameLogic::onChatAction(const ChatActionData& action)
{
    // The context stands for being the player, so chat actions outside that time are dropped.
    if (hangarContext)
    {
        Guarded("onChatAction", [&] { Hub().GetClientChat()->OnChatAction(action); });
    }
}
