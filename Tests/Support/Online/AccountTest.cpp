/*
 * Runs a whole game client without screens against the development server that the base fixture
 * owns. The constructor reads the item definitions and builds the first client; `RestartClient`
 * swaps it for a new one and ties the fixture's event list to the new hub. `EnterHangar` logs on
 * and steps frames until the synchronized data is in, after which the other helpers have an
 * account to work on.
 */
#include "Tests/Support/Online/AccountTest.h"

#include "Classes/Chat/ChatCommandsMetaInfo.h"
#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Framework/AppContext.h"
#include "Classes/Hangar/Vehicles/HangarVoduvList.h"
#include "Classes/NQ/Account/Dossier/DossierCache.h"
#include "Classes/NQ/Account/Shop/ShopRequester.h"
#include "Classes/NQ/Account/Sync/AccountSyncData.h"
#include "Classes/NQ/NQWrapper.h"
#include "Classes/NQ/Tokens/TXAAuthTokenProviderSingleton.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "DevServer/Economy/Rules/StartingStates.h"
#include "DevServer/Server.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Services/LocalNotificationController.h"
#include "Platform/Kits/LocalKits.h"

using namespace Pelma;

namespace Testing
{
// Members are built from top to bottom and destroyed in reverse, so the hub comes last and goes
// first. `chatCommands` takes the address of `options`, which must stand above it.
struct AccountTest::Client
{
    LocalKits kits;
    LocalNotificationController notifications;
    MapsList maps;
    GameOptions options;
    ChatCommandsMetaInfo chatCommands{&options};
    Dossiers dossiers;
    TXAAuthTokenProviderSingleton tokens;
    AccountSingleton hub{MakeRef<AppContext>().Get()};
};

AccountTest::AccountTest()
{
    items.Init();
    RestartClient();
}

AccountTest::~AccountTest()
{
    // The client still exists here; the base destructor makes the same call again once it is gone.
    NQWrapper::DestroyNQApp();
}

void AccountTest::RestartClient()
{
    if (!connection.IsOffline())
    {
        LogOff();
    }
    // Assigning alone would build the new client beside the old one, while `Hub()` looks for a
    // single instance.
    client.reset();
    client = std::make_unique<Client>();
    Hub().AddListener(&client->tokens);
    for (int event = PLAYER_EVENT_SHOW_GUI; event <= PLAYER_EVENT_SPECIAL_OFFER; ++event)
    {
        Hub().GetPlayerEvents().AddEvent(event, [this, event] { events.push_back(event); });
    }
    events.clear();
}

bool AccountTest::EnterHangar(const std::string& login)
{
    // The log-on and the synchronization each have their own limit of 60 seconds of game time, and
    // false can mean either ran out.
    return LogOn(login) && RunUntil([] {
               constexpr auto kDone = SyncProtocol::State::Synchronized;
               return Hub().GetHangarContext() && Repository().GetAccountSyncData()->GetState() == kDone &&
                      Repository().GetShopRequester()->GetState() == kDone &&
                      Repository().GetDossierCache()->GetState() == kDone;
           });
}

void AccountTest::LoadVehicles()
{
    HangarVoduvList& vehicles = *Repository().GetHangarVoduvList();
    vehicles.LoadDescriptors();
    // The loader runs in real time, so the connection's clock stands still meanwhile.
    EXPECT_TRUE(PumpUntil([&] {
        scheduler.Update();
        return vehicles.DescriptorsLoaded();
    }));
}

ItemCompactDescr AccountTest::VehicleNamed(const std::string& name) const
{
    return ItemCompactDescr(DevServer::VehicleNamed(name, server->GetEconomy().GetShop()));
}

AccountResults::Enum AccountTest::Await(const Function<void(const CommandCallback&)>& send)
{
    // The callback shares ownership of the result, so an answer that comes after the wait has
    // timed out still has somewhere to write.
    const auto result = std::make_shared<std::optional<AccountResults::Enum>>();
    send([result](const CommandResponse* response) { *result = response->result; });
    EXPECT_TRUE(RunUntil([&] { return result->has_value(); }));
    return result->value_or(AccountResults::RES_FAILURE);
}

void AccountTest::Arrange(std::string_view command)
{
    Script(command);
    // This is 25 frames of 0.02 s.
    Advance(0.5f);
}

std::vector<AccountTest::SentCommand> AccountTest::TakeCommands()
{
    const YamlNode answer = YamlParser::Parse(Script(R"({"command": "account_commands"})"));
    std::vector<SentCommand> commands;
    for (const YamlNode& entry : answer["commands"])
    {
        commands.push_back({entry["id"].AsInt32(), entry["request"].AsInt32(), entry["result"].AsInt32(), {}});
        for (const YamlNode& argument : entry["arguments"])
        {
            commands.back().arguments.push_back(argument.AsInt64());
        }
    }
    return commands;
}
} // namespace Testing
