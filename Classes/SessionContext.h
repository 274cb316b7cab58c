#pragma once

#include "Classes/ScreenId.h"
#include "Engine/Core/Base/BaseObject.h"

#include <set>
#include <string>

class AccountGameLogic;
class AccountRepository;
class AppContext;
class AvatarGameLogic;
class ClientChat;
class LoginGameLogic;
class QuestsSlotsManager;
class RemoteOptionsProvider;
struct Region;

/// Holds all that lives as long as one logged-on connection, through every change of the player's entity.
class SessionContext final : public Pelma::BaseObject
{
public:
    /// `serverMessage` came with the log-on. The region may be null.
    SessionContext(AppContext* appContext, const std::string& serverMessage, const Region* region);
    ~SessionContext() override;

    AppContext* GetAppContext() const { return appContext.Get(); }
    const Region* GetRegion() const { return region.Get(); }
    ClientChat* GetClientChat() const { return chat.Get(); }
    AccountRepository* GetAccountRepository() const { return repository.Get(); }
    RemoteOptionsProvider* GetRemoteOptionsProvider() const { return remoteOptions.Get(); }
    QuestsSlotsManager* GetQuestsSlotsManager() const { return questSlots.Get(); }

    /// Never log it: it may hold a login token.
    const std::string& GetServerMessage() const { return serverMessage; }
    /// The "state" bits of that message.
    std::uint64_t GetState() const { return state; }
    /// As the Login entity has it; 0 when there has been none.
    std::int64_t GetLoginAccountId() const { return loginAccountId; }
    const std::string& GetPlayerName() const { return playerName; }
    bool IsDemoAccount() const;

    /// For what a screen shows once a session.
    void SetScreenShownInThisSession(ScreenId screen) { screensShown.insert(screen); }
    bool GetScreenShownInThisSession(ScreenId screen) const { return screensShown.contains(screen); }

    // For `AccountSingleton`; null when that entity stops being the player.
    void SetLoginGameLogic(LoginGameLogic* logic);
    void SetAccountGameLogic(AccountGameLogic* logic);
    void SetAvatarGameLogic(AvatarGameLogic* logic);
    /// Once the account's number is known. Only a session that waits in the login queue hears it from a Login entity.
    void OpenQuestHistory(std::uint64_t accountId);

private:
    void ParseServerMessage(const std::string& message);
    void OnSysMessage(Pelma::BaseObject* caller, void* userData, void* response);

    Pelma::RefPtr<AppContext> appContext;
    std::string serverMessage;
    Pelma::RefPtr<const Region> region;
    std::uint64_t state = 0;
    std::int64_t loginAccountId = 0;
    std::string playerName;

    Pelma::RefPtr<ClientChat> chat;
    Pelma::RefPtr<AccountRepository> repository;
    Pelma::RefPtr<RemoteOptionsProvider> remoteOptions;
    Pelma::RefPtr<QuestsSlotsManager> questSlots;
    std::set<ScreenId> screensShown;
};
