#pragma once

#include "Classes/Common/AccountProtocol/AccountResults.h"
#include "DevServer/Base/AccountHandler.h"
#include "DevServer/Economy/Rules/Command.h"
#include "DevServer/Economy/Rules/PlayerState.h"
#include "Libs/pickle/Val.h"

#include <optional>

namespace DevServer
{
class Economy;
class Shop;

/// One player's state for the length of a session. It answers the client's commands and keeps the client's copy
/// current.
class Player final : public AccountHandler
{
public:
    struct Answer
    {
        AccountResults::Enum result = AccountResults::RES_SUCCESS;
        OC::Val extra = {};
        std::string stream = {}; ///< a pickle, for `RES_STREAM`
    };

    /// May throw `Refusal`.
    using CommandHandler = std::function<Answer(const Command&)>;

    Player(AccountEntity& account, Economy& economy);

    const PlayerState& State() const { return state; }
    const Shop& GetShop() const;

    /// Keeps and saves the change, and sends the client the difference. When it throws, nothing has changed.
    void Change(const std::function<void(PlayerState&)>& change);
    /// Sets one of the switches that the client looks up by type.
    void Notify(const std::string& type, const std::string& data);
    /// Gives the player a squad invitation, or changes the one of that prebattle.
    void SetPrebattleInvite(std::uint32_t prebattleId, std::int32_t peripheryId, OC::Tab invite);

    /// Lets another handler of the same Account answer a command.
    void Serve(AccountCommands::Enum id, CommandHandler handler) { handlers[id] = std::move(handler); }

    void Tick() override;
    void doCmd(const int16_t& requestID, const int16_t& commandID) override;
    void doCmdStr(const int16_t& requestID, const int16_t& commandID, const std::string& text) override;
    void doCmdInt2Str(const int16_t& requestID, const int16_t& commandID, const int64_t& arg1, const int32_t& arg2,
                      const std::string& text) override;
    void doCmdInt3(const int16_t& requestID, const int16_t& commandID, const int64_t& arg1, const int32_t& arg2,
                   const int32_t& arg3) override;
    void doCmdInt4(const int16_t& requestID, const int16_t& commandID, const int64_t& arg1, const int32_t& arg2,
                   const int32_t& arg3, const int32_t& arg4) override;
    void doCmdIntArr(const int16_t& requestID, const int16_t& commandID, const std::vector<int32_t>& values) override;
    void loadClientOptions() override;
    void saveClientOptions(const std::vector<std::string>& names, const std::vector<std::string>& values) override;

private:
    void Run(std::int16_t requestId, std::int16_t commandId, std::vector<std::int64_t> arguments,
             std::string text = {});
    Answer Decide(const Command& command);
    Answer SyncData(const Command& command);
    Answer SyncShop(const Command& command) const;
    Answer SyncRecords(const Command& command) const;
    Answer FetchBattleResult(const Command& command) const;
    void Publish();

    AccountEntity& account;
    Economy& economy;
    PlayerState state;
    std::map<std::string, std::string> notifications;
    OC::Tab invites;
    std::map<AccountCommands::Enum, CommandHandler> handlers;

    std::optional<OC::Tab> clientsData; ///< from its first synchronisation on
    bool isPremium = false;             ///< in that data
};
} // namespace DevServer
