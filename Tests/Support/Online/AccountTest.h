#pragma once

#include "Classes/Common/AccountProtocol/AccountResults.h"
#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Commands/CommandResponse.h"
#include "Tests/Support/Online/OnlineTest.h"

namespace Testing
{
/// `OnlineTest` with all of the client that an account needs, and no screens.
class AccountTest : public OnlineTest
{
public:
    /// A command as the server got it, and its result.
    struct SentCommand
    {
        int id = 0;
        int request = 0;
        int result = 0;
        std::vector<std::int64_t> arguments;
    };

    AccountTest();
    ~AccountTest() override;

    /// As if the game had been closed and opened again. Only the files remain.
    void RestartClient();

    /// Logs on, and waits until the account, the shop and the statistics records are in.
    [[nodiscard]] bool EnterHangar(const std::string& login = kRookie);
    /// Waits for the vehicles' descriptors too.
    void LoadVehicles();

    static AccountSingleton& Hub() { return *AccountSingleton::Instance(); }
    static AccountRepository& Repository() { return *Hub().GetAccountRepository(); }
    /// By its name in the definitions, such as "Siskin".
    ItemCompactDescr VehicleNamed(const std::string& name) const;

    /// Runs `send` with a callback, and waits for the result that this gets.
    AccountResults::Enum Await(const Pelma::Function<void(const CommandCallback&)>& send);
    /// Runs a script command and lets its effects arrive.
    void Arrange(std::string_view command);
    /// What the server has got since this was last asked.
    std::vector<SentCommand> TakeCommands();
    /// The player events since this was last asked.
    std::vector<int> TakeEvents() { return std::exchange(events, {}); }

private:
    struct Client;

    std::unique_ptr<Client> client;
    std::vector<int> events;
};
} // namespace Testing
