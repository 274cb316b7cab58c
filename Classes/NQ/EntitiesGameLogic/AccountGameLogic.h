/*
 * Declares the object that stands between the hangar's code and the account entity, with requests
 * going out and the server's calls coming in. Answers to commands are matched by request id in
 * `callbacks`, while finished streams go to `streams`. The queue flags and the prebattle fields
 * mirror what the server has reported; sending a request does not change them. The account's
 * repository is reached through `hangarContext`, which is held from `onBecomePlayer` to
 * `onBecomeNonPlayer`, so data that come outside that span are dropped.
 */
#pragma once

#include "Classes/Chat/ChatCommandSender.h"
#include "Classes/Common/AccountProtocol/AccountCommands.h"
#include "Classes/Common/Items/Nations.h"
#include "Classes/NQ/Account/Commands/CommandResponse.h"
#include "Classes/NQ/Account/Commands/StreamEventPublisher.h"
#include "Classes/NQ/GeneratedSource/Entities/AccountExtension.h"
#include "Classes/NQ/StreamReceiver.h"
#include "Classes/NQ/Tokens/TXAAuthTokenProvider.h"
#include "Classes/Options/Remote/RemoteOptionsSerializer.h"
#include "Engine/Core/Base/Message.h"

#include <map>

class AccountRepository;
class ClientPrebattle;
class HangarContext;

/// The logic of the player's entity in the hangar: all that the hangar asks of the server leaves through it, and all
/// that the server says comes in through it. `AccountSingleton::GetAccountGameLogic` has it while it is the player.
///
/// A callback, which may be empty, is called once, or never if the entity goes first. One given as a message gets the
/// `CommandResponse` as its caller data; `AsCallback` makes the one from the other.
class AccountGameLogic final : public AccountExtension,
                               public RemoteOptionsSerializer,
                               public TXAAuthTokenProvider,
                               public ChatCommandSender,
                               public StreamReceiver
{
public:
    /// The name of the account with which a guest plays the battle tutorial.
    static constexpr char GUEST_ACCOUNT_NAME[] = "#tutorial_account";

    explicit AccountGameLogic(const Account& entity);
    ~AccountGameLogic() override;

    // Zero until `showGUI` has read a valid context.
    std::uint64_t GetDatabaseId() const { return databaseId; }
    /// By the server's clock, in seconds since 1970.
    double GetSessionStartTime() const { return sessionStartedAt; }
    // Follows the server's reports: it turns true on `onEnqueuedRandom`, not when
    // `EnqueueInRandom` is called.
    bool IsInRandomQueue() const { return inRandomQueue; }
    // Also decides how `onTutorialEnqueued` is understood: as joining the queue or as news of the
    // place in it.
    bool IsInTutorialQueue() const { return inTutorialQueue; }
    // Zero is the mark for no prebattle, so the id serves as the flag too.
    bool IsInPrebattle() const { return prebattleId != 0; }
    std::uint32_t GetPrebattleId() const { return prebattleId; }
    /// Null unless the account is in one.
    ClientPrebattle* GetPrebattle() const { return prebattle.Get(); }
    // The publisher is a member, so the reference must not be kept beyond this object's life.
    StreamEventPublisher& GetStreamPublisher() { return streams; }

    // Wraps a copy of the message. The response it delivers exists only during the call, so a
    // receiver copies what it wants to keep.
    static CommandCallback AsCallback(const Pelma::Message& message);

    // The `SendCmd` methods differ only in the arguments they carry. None of them looks at
    // `arenaInProgress`, so a caller that needs the hangar must check it itself.
    void SendCmdStr(AccountCommands::Enum command, const std::string& text, const CommandCallback& callback);
    void SendCmdInt2Str(AccountCommands::Enum command, std::int64_t a, std::int32_t b, const std::string& text,
                        const CommandCallback& callback);
    // The form that most commands here use; arguments a command does not need are sent as 0.
    void SendCmdInt3(AccountCommands::Enum command, std::int64_t a, std::int32_t b, std::int32_t c,
                     const CommandCallback& callback);
    void SendCmdInt4(AccountCommands::Enum command, std::int64_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                     const CommandCallback& callback);
    void SendCmdIntArr(AccountCommands::Enum command, const std::vector<std::int32_t>& values,
                       const CommandCallback& callback);

    // This and the requests down to `LogDeviceInfo` are sent whether or not an arena is in
    // progress.
    void CompleteTutorial(std::int32_t tutorialId, std::int32_t result, bool flag, const Pelma::Message& message);
    void CancelTutorial(const Pelma::Message& message);
    /// `timeOffset` is in seconds east of UTC.
    void PushSubscribe(std::int32_t mask, std::int32_t timeOffset, const Pelma::Message& message);
    // Takes a `CommandCallback` directly, so the receiver gets a typed response instead of a
    // message's untyped data.
    void RequestBattleResults(std::uint64_t arenaUniqueId, const CommandCallback& callback);
    void BattleResultsReceived(std::uint64_t arenaUniqueId);
    void RequestTxaAuthMethods(const Pelma::Message& message);
    void ConfirmSpecialOffer(std::int32_t offerId);
    void LogDeviceInfo(const std::string& platform, const std::string& version, const std::string& manufacturer,
                       const std::string& model, const std::string& region, const std::string& shopName);

    // These are dropped, and never answered, while `AccountSingleton::arenaInProgress` is set.
    /// `mapId` 0 is any map.
    void EnqueueInRandom(std::int32_t inventoryId, std::int32_t gameplayMask, std::int32_t mapId);
    void DequeueFromRandom();
    // The nation is sent as the command's first number.
    void EnqueueInTutorial(Nations::eNationId nation);
    void DequeueFromTutorial();
    void CreateArenaFromQueue();
    void RequestQueueInfo(std::uint8_t queueType);
    void RequestServerStats();
    void RequestPlayerInfo(const std::string& name, const Pelma::Message& message);
    void RequestVehicleDossier(std::int64_t accountId, std::int32_t vehicleType, const Pelma::Message& message);
    void PrebattleCreateSquad();
    // Goes out as a direct server call without a request id, so no result is reported to the
    // caller.
    void PrebattleSendInvites(const std::vector<std::int64_t>& accountIds, const std::string& comment);
    void PrebattleAcceptInvite(std::uint32_t invitingPrebattleId, std::int32_t peripheryId);
    void PrebattleDeclineInvite(std::uint32_t invitingPrebattleId, std::int32_t peripheryId);
    void PrebattleLeave(const Pelma::Message& message);
    void PrebattleReady(std::int32_t inventoryId, const Pelma::Message& message);
    void PrebattleNotReady(std::int32_t inventoryId, const Pelma::Message& message);
    void PrebattleTeamReady(std::int32_t team, bool force, const Pelma::Message& message);
    // Takes no message, unlike `PrebattleTeamReady`: the caller gets no answer to it.
    void PrebattleTeamNotReady(std::int32_t team);

    /// Hands account data to the repository; see `AccountRepository::Update`.
    void Update(bool notify, const OC::Val& data);

    void LoadClientOptions() override;
    void SaveClientOptions(const std::vector<std::string>& keys, const std::vector<std::string>& values) override;
    bool SynchronizeAvalable() const override;
    // `requestId` is chosen by the caller and is separate from the ids that `Expect` hands out.
    void RequestTXAAuthToken(std::uint16_t requestId, KV_TOKEN_TYPE::Enum type) override;
    void ChatCommand(const EntityMailBoxRef& mailbox, std::int64_t requestId, std::uint8_t command,
                     std::int32_t channel, std::int64_t int64Arg, std::int16_t int16Arg, const std::string& strArg1,
                     const std::string& strArg2) const override;
    void InviteCommand(std::int64_t requestId, std::uint8_t command, std::int8_t inviteType,
                       const std::string& receiver, std::int64_t int64Arg, std::int16_t int16Arg,
                       const std::string& strArg1, const std::string& strArg2) const override;
    void AckCommand(std::int64_t requestId, std::uint8_t command, double time, std::int64_t arg1,
                    std::int64_t arg2) const override;
    void SubscribeOnChatEvents(int firstStreamId, int lastStreamId, const StreamCallback& callback) override;
    // Passes a finished stream to the subscribers in `streams`; an exception they throw is caught
    // and logged.
    void OnStreamComplete(int streamId, const std::string& description, const std::string& payload) override;

    // The server's calls, in AccountGameLogicCallbacks.cpp.
    void showGUI(const std::string& pickledContext) override;
    // Unpacks the server's bytes and passes them to `Update` with notification on. The two names
    // differ only in the first letter, so take care which one is meant.
    void update(const std::string& pickledDifference) override;
    // The answer without extra data; it goes the same way as `onCmdResponseExt`.
    void onCmdResponse(const int16_t& requestID, const int16_t& resultID, const std::string& errorText) override;
    void onCmdResponseExt(const int16_t& requestID, const int16_t& resultID, const std::string& errorText,
                          const std::string& pickledExtra) override;
    void resyncDossiers() override;
    void reloadShop() override;
    void processSpecialOffer(const int32_t& offerID, const std::string& data) override;
    void onChatAction(const ChatActionData& action) override;
    void onKickedFromServer(const std::string& reason, const uint8_t& isBan, const uint32_t& expiryTime) override;
    void onTokenReceived(const uint16_t& requestID, const uint8_t& tokenType, const std::string& token) override;
    void onClientOptionsLoad(const int16_t& resultID, const std::string& errorText,
                             const std::string& options) override;
    void onClientOptionsSave(const int16_t& resultID, const std::string& errorText) override;
    void receiveServerStats(const ServerStatistics& statistics) override;
    void receiveQueueInfo(const ValueOrNull<RandomQueueInfo>& randomQueue,
                          const ValueOrNull<CompaniesQueueInfo>& companiesQueue) override;
    void onEnqueuedRandom() override;
    void onEnqueueRandomFailure(const uint8_t& errorCode, const std::string& errorText) override;
    void onDequeuedRandom() override;
    void onKickedFromRandomQueue() override;
    // Comes for joining and also for later changes of the place in the queue.
    void onTutorialEnqueued(const uint64_t& number, const int32_t& waitMilliseconds) override;
    void onTutorialEnqueueFailure(const uint8_t& errorCode, const std::string& errorText) override;
    void onTutorialDequeued() override;
    void onKickedFromTutorialQueue() override;
    void onArenaCreated() override;
    void onArenaJoinFailure(const uint8_t& errorCode, const std::string& errorText) override;
    void onKickedFromArena(const uint8_t& reasonCode) override;
    // The id is signed here but kept unsigned in `prebattleId`.
    void onPrebattleJoined(const int32_t& prebattleID) override;
    void onPrebattleJoinFailure(const uint8_t& errorCode) override;
    void onPrebattleLeft() override;
    void onKickedFromPrebattle(const uint8_t& reasonCode) override;
    // Ignored unless a `prebattle` object exists.
    void updatePrebattle(const uint8_t& kind, const std::string& payload) override;

private:
    void onBecomePlayer() override;
    void onBecomeNonPlayer() override;
    void onEnterWorld() override;

    // Each outgoing call fetches the mailbox anew from the entity, so no reference to it is stored
    // here.
    const BaseMB::Account& Server() const { return entity()->base(); }
    /// Null while this is not the player.
    AccountRepository* GetRepository() const;
    /// Returns the request id under which the answer will come.
    std::int16_t Expect(const CommandCallback& callback);
    void SendWithoutResponse(AccountCommands::Enum command, std::int64_t a = 0, std::int32_t b = 0, std::int32_t c = 0);
    void SendFromHangar(AccountCommands::Enum command, std::int64_t a = 0, std::int32_t b = 0, std::int32_t c = 0);
    void AskFromHangar(AccountCommands::Enum command, std::int64_t a, std::int32_t b, const Pelma::Message& message);
    // Throws on a context of the wrong shape, so it must be called through `Guarded`, as `showGUI`
    // does.
    void ReadGuiContext(const OC::Val& context);

    // Filled by `SubscribeOnChatEvents` and by whoever uses `GetStreamPublisher`.
    StreamEventPublisher streams;
    // The id given out last, not the next free one; `Expect` advances it before use.
    std::int16_t lastRequestId = AccountCommands::REQUEST_ID_FIRST;
    // Requests still waiting for their answer, by request id. An entry is taken out before its
    // callback runs.
    std::map<std::int16_t, CommandCallback> callbacks;

    // Null while this is not the player. `GetRepository` and `onChatAction` use that as their
    // test.
    Pelma::RefPtr<HangarContext> hangarContext;
    std::uint64_t databaseId = 0;
    // The server's time as given in the last `showGUI` context, used there to correct the clock.
    // It does not advance by itself.
    double serverUtc = 0.0;
    double sessionStartedAt = 0.0;
    bool inRandomQueue = false;
    bool inTutorialQueue = false;
    // Changed together with `prebattle`. When a new `showGUI` context has no id, the present one
    // is kept.
    std::uint32_t prebattleId = 0;
    // A new object is made on each `showGUI` with a prebattle and on each `onPrebattleJoined`, so
    // a pointer from `GetPrebattle` must not be kept across these calls.
    Pelma::RefPtr<ClientPrebattle> prebattle;
};
