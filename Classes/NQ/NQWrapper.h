#pragma once

#include <cstdint>
#include <string>

class ServerConnectionHandler;

namespace Pelma
{
class FilePath;
}

/// The credentials of a log-on. Neither is ever logged: the user name holds tokens.
struct LoginInfo
{
    std::string username;
    std::string password;
};

/// The game's way to NQApp, without the network layer's headers.
class NQWrapper
{
public:
    static void CreateNQApp();
    static void DestroyNQApp();

    /// Without a usable key in the file, every log-on ends with PUBLIC_KEY_LOOKUP_FAILED.
    static void InitConnection(const Pelma::FilePath& publicKeyPath, ServerConnectionHandler* handler);

    static void DoLoopTasks(float frameTime);

    /// `server` is "host" or "host:port". False while another log-on is under way.
    static bool Login(const std::string& server, const LoginInfo& info);

    static void Logout();

    /// When the last packet came from the server, in microseconds since 1970; 0 offline.
    static std::uint64_t GetLastReceivedTime();

    /// The round-trip time in seconds; 0 offline.
    static float GetServerConnectionLatency();

    static double GetGlobalAbsoluteTimeS();
};
