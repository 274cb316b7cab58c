#pragma once

#include "DevServer/Login/Authenticator.h"
#include "DevServer/Support/LoopbackSocket.h"
#include "Libs/connection/LogOn/RSAStreamEncoder.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class LogOnParams;

namespace DevServer
{
class BaseServer;
struct KeyPair;

/// Answers pings and log-on requests, and sends the clients that it admits to the base server. It listens on several
/// ports, which a client takes for the hosts of a region.
class LoginServer
{
public:
    /// A client names its caches after the host that it logs on to. So `portsFile` keeps the ports from one run to the
    /// next, and each is taken again if it is free.
    /// A host for each of `hostRealms`, which lets in only the accounts of its realm.
    LoginServer(Ostrel::EventDispatcher& dispatcher, std::vector<std::string> hostRealms, const std::string& portsFile,
                const KeyPair& keys, Authenticator& authenticator, BaseServer& base);

    const std::vector<std::unique_ptr<LoopbackSocket>>& Hosts() const { return hosts; }
    /// The indices of the realm's hosts in `Hosts`, in order.
    std::vector<std::size_t> HostsOf(const std::string& realm) const;

    /// Refuses the next log-ons, whoever they are from. A count of 0 ends that.
    void Refuse(LogOnStatus status, std::string message, int count);

    /// Cuts the next admission short.
    void CorruptNextReply() { corruptNextReply = true; }

    struct Admitted
    {
        std::size_t host = 0; ///< an index of `Hosts`
        std::string message;
    };

    /// Where the last client got in, and what it was told.
    const Admitted& LastAdmitted() const { return lastAdmitted; }

private:
    /// A client repeats its request every second until it has an answer, and each must get the same one.
    struct RecentReply
    {
        std::string body;
        TimeStamp expiry;
    };

    std::string AnswerLogin(std::size_t host, BinaryIStream& request);
    std::string Decide(std::size_t host, const LogOnParams& params);

    Authenticator& authenticator;
    BaseServer& base;
    RSAStreamEncoder decoder;
    std::vector<std::unique_ptr<LoopbackSocket>> hosts;
    const std::vector<std::string> hostRealms;
    std::map<std::pair<std::string, std::uint32_t>, RecentReply> recentReplies; // by session key and nonce

    Admitted lastAdmitted;
    Verdict scriptedRefusal;
    int refusalsLeft = 0;
    bool corruptNextReply = false;
};
} // namespace DevServer
