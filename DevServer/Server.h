#pragma once

#include "DevServer/Accounts/AccountStore.h"
#include "DevServer/Accounts/Database.h"
#include "DevServer/Arena/Battles.h"
#include "DevServer/Arena/TrainingBattles.h"
#include "DevServer/Base/BaseServer.h"
#include "DevServer/Content/ContentServer.h"
#include "DevServer/Content/NewsFeed.h"
#include "DevServer/Economy/Economy.h"
#include "DevServer/Lobby/Matchmaker.h"
#include "DevServer/Login/KeyPair.h"
#include "DevServer/Login/LoginQueue.h"
#include "DevServer/Login/LoginServer.h"
#include "DevServer/Portal/Portal.h"
#include "DevServer/Regions/AvailabilityService.h"
#include "DevServer/Regions/RegionDirectory.h"
#include "DevServer/Script/CommandRegistry.h"
#include "DevServer/Settings.h"
#include "DevServer/Support/GameThreadTasks.h"
#include "DevServer/Web/HttpServer.h"

#include <string>

namespace DevServer
{
/// Every remote party that the game talks to, in one object. The game protocol runs on the thread that calls Process,
/// and HTTP on threads of its own.
class Server
{
public:
    /// `folder` keeps the key, the accounts and the login ports from one run to the next. Throws when the server cannot
    /// start.
    Server(const std::string& folder, Settings settings);
    ~Server();

    /// Handles all that has arrived and is due, without waiting.
    void Process();

    /// Sleeps until Process has something to do, or one of `moreDescriptors` or `otherDescriptor` is readable. True
    /// when `otherDescriptor` is.
    bool Wait(int otherDescriptor, const std::vector<int>& moreDescriptors = {});

    /// What the client must lay over its resources to find this server.
    std::string ResourcesFolder() const { return folder + "/resources"; }
    /// Where the server keeps what it needs from one run to the next.
    const std::string& DataFolder() const { return folder; }

    void WriteResource(const std::string& relativePath, std::string_view content) const;

    /// The addresses and folders, as one line of JSON.
    std::string Describe() const;

    const Settings& GetSettings() const { return settings; }
    const KeyPair& Keys() const { return keys; }
    Database& GetDatabase() { return database; }
    AccountStore& Accounts() { return accounts; }
    Authenticator& GetAuthenticator() { return authenticator; }
    BaseServer& Base() { return base; }
    LoginServer& Login() { return login; }
    HttpServer& Web() { return web; }
    RegionDirectory& Regions() { return regions; }
    Portal& GetPortal() { return portal; }
    Economy& GetEconomy() { return economy; }
    LoginQueue& GetLoginQueue() { return loginQueue; }
    CommandRegistry& Commands() { return commands; }
    GameThreadTasks& GameThread() { return gameThread; }

private:
    void CreateSampleAccounts();

    const std::string folder;
    const Settings settings;
    GameThreadTasks gameThread;
    const KeyPair keys;
    Database database;
    AccountStore accounts;
    Authenticator authenticator;
    CommandRegistry commands;
    Ostrel::EventDispatcher dispatcher;
    BaseServer base;
    LoginServer login;
    LoginQueue loginQueue;
    HttpServer web;
    AvailabilityService availability;
    RegionDirectory regions;
    Portal portal;
    ContentServer content;
    NewsFeed news;
    Economy economy;
    Matchmaker matchmaker;
    Battles battles;
    TrainingBattles training;
};
} // namespace DevServer
