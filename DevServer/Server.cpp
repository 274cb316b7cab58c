/*
 * Assembles the development server from its parts and drives the game protocol. The owner
 * alternates Wait, which sleeps until a socket, a handed-over task or a timer needs attention,
 * with Process, which does the work. The key, the accounts and the login ports live in the data
 * folder, so a restart finds them again.
 */
#include "DevServer/Server.h"

#include "DevServer/Regions/Realms.h"
#include "DevServer/Script/ConnectionCommands.h"
#include "DevServer/Support/Files.h"
#include "DevServer/Web/WebCommands.h"

#include <nlohmann/json.hpp>
#include <poll.h>

#include <cmath>

namespace DevServer
{
namespace
{
/// The realm of each login host. The hosts of a region that has every host come first, as they always did.
std::vector<std::string> HostRealms(const Settings& settings)
{
    std::vector<std::string> realms;
    for (const bool everyHost : {true, false})
    {
        for (const Realm& realm : kRealms)
        {
            if (realm.hasEveryHost == everyHost)
            {
                // With loginHosts at 3, a region that has every host gives three entries in the
                // first pass, and any other region gives one in the second.
                realms.insert(realms.end(), everyHost ? settings.loginHosts : 1, realm.name);
            }
        }
    }
    return realms;
}
} // namespace

// Members are built in the order of their declaration. The parameter `settings` is moved from
// early on, so later initialisers must read this->settings. Parts given *this receive a server
// still being built, so their constructors may use only members declared above them.
Server::Server(const std::string& folder, Settings settings)
    : folder(CreatePrivateFolder(folder))
    , settings(std::move(settings))
    , keys(KeyPair::LoadOrCreate(folder + "/login.key"))
    , database(folder + "/accounts.sqlite")
    , accounts(database)
    , authenticator(accounts)
    , base(dispatcher, this->settings)
    , login(dispatcher, HostRealms(this->settings), folder + "/login.ports", keys, authenticator, base)
    , loginQueue(base, commands, this->settings.trainingWaitSeconds * 1000)
    , availability(web, commands)
    , regions(*this)
    , portal(*this)
    , content(web, commands)
    , news(web, commands)
    , economy(*this)
    , matchmaker(*this)
    , battles(*this)
    , training(*this)
{
    CreateSampleAccounts();
    WriteResource("loginapp_frw.pubkey", keys.publicPem);
    AddConnectionCommands(commands, login, base, accounts);
    AddWebCommands(commands, web);
}

Server::~Server()
{
    // The players leave first: a battle whose client goes keeps its vehicle's shells and gives the vehicle back
    // through the battles and the economy, which are gone once the members below the base have been destroyed.
    base.Stop();
    web.Stop();
}

void Server::CreateSampleAccounts()
{
    for (const SampleAccount& sample : settings.accounts)
    {
        for (const Realm& realm : kRealms)
        {
            // This runs on each start and leaves existing accounts alone, so a password changed in
            // the settings file does not reach an account already created.
            if (!accounts.FindByLogin(realm.name, sample.login))
            {
                accounts.Create(realm.name, sample.login, sample.password, sample.nickname);
            }
        }
    }
}

void Server::Process()
{
    dispatcher.processOnce();
    gameThread.RunPending();
    // Runs last, after both the network messages and the handed-over tasks have had their turn.
    base.Flush();
}

bool Server::Wait(int otherDescriptor, const std::vector<int>& moreDescriptors)
{
    // otherDescriptor must stay first, because the result is read from front(); the others only
    // wake the thread.
    std::vector<pollfd> watched = {{otherDescriptor, POLLIN, 0},
                                   {base.Socket().Interface().socket().fileno(), POLLIN, 0},
                                   {gameThread.Descriptor(), POLLIN, 0}};
    for (const int descriptor : moreDescriptors)
    {
        watched.push_back({descriptor, POLLIN, 0});
    }
    for (const auto& host : login.Hosts())
    {
        watched.push_back({host->Interface().socket().fileno(), POLLIN, 0});
    }
    // Rounded up, since 0.4 ms cut down to 0 would make poll return at once and spin until the
    // timer is due.
    const int milliseconds = static_cast<int>(std::ceil(dispatcher.calculateWait() * 1000.0));
    return poll(watched.data(), watched.size(), milliseconds) > 0 && watched.front().revents != 0;
}

void Server::WriteResource(const std::string& relativePath, std::string_view content) const
{
    WriteFile(ResourcesFolder() + "/" + relativePath, content);
}

std::string Server::Describe() const
{
    nlohmann::json description = {{"resources", ResourcesFolder()}, {"base", base.Socket().Host()}, {"web", web.Url()}};
    for (const auto& host : login.Hosts())
    {
        description["login_hosts"].push_back(host->Host());
    }
    return description.dump();
}
} // namespace DevServer
