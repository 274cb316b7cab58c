#pragma once

#include "Classes/Facebook/FacebookBridge.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/Login/Regions/PredefinedHosts.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Classes/NQ/Tokens/TXAAuthTokenProviderSingleton.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/Utils/Timers/TimeScheduler.h"
#include "Engine/Core/Threads/JobManager.h"
#include "Libs/pickle/PickleWriter.h"
#include "Platform/Kits/LocalKits.h"
#include "Tests/Unit/Classes/Login/DevServerFixture.h"

/// Catches the record that a request answers with.
template <class Record>
class Reply
{
public:
    operator Pelma::Message()
    {
        return [this](Pelma::BaseObject*, void*, void* data) {
            EXPECT_FALSE(record) << "answered twice";
            record = *static_cast<Record*>(data);
        };
    }

    bool HasCome() const { return record.has_value(); }

    /// Waits for the record, and is then ready for the next.
    Record Take()
    {
        EXPECT_TRUE(Testing::PumpUntil([this] { return HasCome(); }));
        return std::exchange(record, std::nullopt).value_or(Record{});
    }

private:
    std::optional<Record> record;
};

/// The portal client in the region "North America". The fixture plays the player's entity, which hands out web tokens.
class PortalFixture : public DevServerFixture, private TXAAuthTokenProvider
{
protected:
    using Status = KVXCommonAPI::Status;
    using ErrorCode = KVXCommonAPI::ErrorCode;
    /// The realm of "North America".
    static constexpr char kRealm[] = "us";

    PortalFixture()
    {
        tokens.AddAvailabilityListener(&service);
        bool hasRegions = false;
        service.GetPredefinedHosts()->SetCurrentRegion("North America");
        service.GetPredefinedHosts()->AutoDetermineRegionQuery([&] { hasRegions = true; });
        EXPECT_TRUE(Testing::PumpUntil([&] { return hasRegions; }));
    }

    /// Starts the web sign-in, as a log-on does.
    void BecomePlayer(DevServer::AccountId account)
    {
        player = account;
        tokens.SetProvider(this, false);
    }

    void SignIn(DevServer::AccountId account)
    {
        BecomePlayer(account);
        ASSERT_TRUE(Testing::PumpUntil([this] { return service.IsProfileAuthenticated(); }));
    }

    DevServer::AccountId CreateAccount(const std::string& nickname)
    {
        return server.Accounts().Create(kRealm, nickname + "@example.com", "unused", nickname).value().id;
    }

    bool AcceptsPassword(const std::string& login, const std::string& password, const std::string& realm = kRealm)
    {
        const nlohmann::json user = {{"auth_method", "basic"}, {"login", login}};
        return server.GetAuthenticator().Authenticate(realm, user.dump(), password).status.succeeded();
    }

    bool AcceptsToken(Pelma::int64 account, const std::string& token, const std::string& realm = kRealm)
    {
        const nlohmann::json user = {
            {"auth_method", "token"}, {"account_id", std::to_string(account)}, {"token", token}};
        return server.GetAuthenticator().Authenticate(realm, user.dump(), "").status.succeeded();
    }

    /// Makes the portal refuse the next request below the path.
    void Refuse(const std::string& path, const std::string& code, int times = 1)
    {
        Command("web_answer",
                {{"path", path}, {"times", times}, {"body", {{"status", "error"}, {"error_code", code}}}});
    }

    TimeScheduler scheduler;
    const MapsList maps;
    GameOptions options;
    LocalKits kits;
    ConnectionManager connection;
    TXAAuthTokenProviderSingleton tokens;
    const Pelma::RefPtr<FacebookBridge> facebookBridge = Pelma::MakeRef<FacebookBridge>();
    KVXService service{facebookBridge.Get()};

    /// What the game server answers in place of a token.
    std::string tokenError;

private:
    void RequestTXAAuthToken(std::uint16_t requestId, KV_TOKEN_TYPE::Enum type) override
    {
        OC::Tab answer;
        answer["databaseID"] = std::to_string(player);
        answer["token"] = server.GetPortal().SignIn().IssueToken(player);
        answer["error"] = tokenError;
        Pelma::JobManager::CreateMainJob(
            [this, requestId, type, data = OC::Dumps(answer)] { tokens.ParseTXAAuthToken(requestId, type, data); });
    }

    DevServer::AccountId player = 0;
};
