/*
 * Opens a loopback socket for each realm entry and answers pings and log-ons on it. A log-on is
 * checked for its protocol version, deciphered with the private key, and looked up among the
 * recent replies; only a new one is decided. An admitted client is announced to the base server
 * with the session's cipher, and the record that comes back is sent to the client enciphered with
 * it.
 */
#include "DevServer/Login/LoginServer.h"

#include "DevServer/Base/BaseServer.h"
#include "DevServer/Login/KeyPair.h"
#include "DevServer/Support/Files.h"
#include "Libs/connection/LogOn/ClientServerProtocolVersion.h"
#include "Libs/connection/LogOn/LogOnParams.h"
#include "Libs/connection/Protocol/LoginInterface.h"
#include "Libs/cstdzr/Streams/MemoryOStream.h"
#include "Libs/entity_defs/DefsDigest.h"

#include <sstream>
#include <stdexcept>
#include <utility>

namespace DevServer
{
namespace
{
/// Longer than a client goes on repeating a request.
constexpr double kReplyMemorySeconds = 30.0;

// The status byte and message go out in clear, as a refusal may come before there is a usable
// session key.
std::string Refusal(LogOnStatus status, const std::string& message)
{
    MemoryOStream reply;
    reply << static_cast<std::uint8_t>(status.value()) << message;
    return std::string(reply.view());
}

std::string Admission(const LoginReplyRecord& record, const std::string& message,
                      const Ostrel::EncryptionFilter& filter)
{
    MemoryOStream clearText;
    clearText << record << message;

    MemoryOStream reply;
    // The status stays outside the cipher, so that the client can tell an admission from a refusal
    // before it deciphers anything.
    reply << static_cast<std::uint8_t>(LogOnStatus::LOGGED_ON);
    filter.encryptStream(clearText, reply);
    return std::string(reply.view());
}
} // namespace

LoginServer::LoginServer(Ostrel::EventDispatcher& dispatcher, std::vector<std::string> realms,
                         const std::string& portsFile, const KeyPair& keys, Authenticator& authenticator,
                         BaseServer& base)
    : authenticator(authenticator)
    , base(base)
    , decoder(/*keyIsPrivate*/ true)
    , hostRealms(std::move(realms))
{
    const std::size_t numHosts = hostRealms.size();
    if (!decoder.initFromKeyString(keys.privatePem))
    {
        throw std::runtime_error("the login server's key is no RSA key");
    }

    std::istringstream formerPorts(ReadFile(portsFile).value_or(""));
    std::string ports;
    for (std::size_t i = 0; i < numHosts; ++i)
    {
        // Stays 0 when the file is missing or has too few lines: with three hosts and two stored
        // ports, the third host has no former port.
        std::uint16_t formerPort = 0;
        formerPorts >> formerPort;
        LoopbackSocket& host = *hosts.emplace_back(std::make_unique<LoopbackSocket>(dispatcher, formerPort));
        ports += std::to_string(host.Port()) + '\n';

        // `host` is the socket itself, held by a `unique_ptr`, so the reference stays good when
        // the vector grows.
        host.Serve(LoginInterface::login, [this, &host, i](const auto& source, auto& header, BinaryIStream& data) {
            host.Reply(source, header.replyID, AnswerLogin(i, data));
        });
        host.Serve(LoginInterface::ping, [&host](const auto& source, auto& header, BinaryIStream& data) {
            host.Reply(source, header.replyID, std::string(1, data.peek()));
        });
    }
    // Written once all the sockets are open, with the ports that they really got, which may differ
    // from the former ones.
    WriteFile(portsFile, ports);
}

std::vector<std::size_t> LoginServer::HostsOf(const std::string& realm) const
{
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < hostRealms.size(); ++i)
    {
        if (hostRealms[i] == realm)
        {
            indices.push_back(i);
        }
    }
    return indices;
}

void LoginServer::Refuse(LogOnStatus status, std::string message, int count)
{
    scriptedRefusal = {status, std::move(message)};
    // Replaces whatever was left of an earlier count.
    refusalsLeft = count;
}

std::string LoginServer::AnswerLogin(std::size_t host, BinaryIStream& request)
{
    ClientServerProtocolVersion version;
    version.readFromStream(request);
    // Checked before the rest is read, as another version may lay out its parameters differently.
    if (version != ClientServerProtocolVersion::currentVersion())
    {
        return Refusal(LogOnStatus::LOGIN_BAD_PROTOCOL_VERSION, "Unknown protocol version.");
    }

    LogOnParams params;
    if (!params.readFromStream(request, decoder))
    {
        return Refusal(LogOnStatus::LOGIN_MALFORMED_REQUEST, "The request was not made for this server's key.");
    }

    // Done before the lookup, so an expired reply is never sent again and the map does not keep
    // growing.
    std::erase_if(recentReplies, [](const auto& entry) { return entry.second.expiry < timestamp(); });
    const std::pair key(params.encryptionKey(), params.nonce());
    // `Decide` must run once per request, because it uses up scripted refusals, may issue a token
    // and tells the base server to expect a client. After `Refuse` with a count of 1, a repeated
    // request gets the stored refusal again; deciding anew would let it in.
    if (!recentReplies.contains(key))
    {
        recentReplies.emplace(key,
                              RecentReply{Decide(host, params), timestamp() + secondsToStamps(kReplyMemorySeconds)});
    }
    return recentReplies.at(key).body;
}

std::string LoginServer::Decide(std::size_t host, const LogOnParams& params)
{
    // Comes before the other checks, so a scripted refusal hides a bad digest or password.
    if (refusalsLeft > 0)
    {
        --refusalsLeft;
        return Refusal(scriptedRefusal.status, scriptedRefusal.message);
    }
    if (params.digest() != DefsDigest::constants().digest)
    {
        return Refusal(LogOnStatus::LOGIN_REJECTED_BAD_DIGEST, "The client has other entity definitions.");
    }
    const Ostrel::EncryptionFilterPtr filter = new Ostrel::EncryptionFilter(params.encryptionKey());
    if (!filter->isGood())
    {
        return Refusal(LogOnStatus::LOGIN_MALFORMED_REQUEST, "Unusable session key.");
    }

    const Verdict verdict = authenticator.Authenticate(hostRealms.at(host), params.username(), params.password());
    if (!verdict.status.succeeded())
    {
        return Refusal(verdict.status, verdict.message);
    }

    lastAdmitted = {host, verdict.message};
    std::string reply = Admission(base.Expect(verdict.identity, filter), verdict.message, *filter);
    // The flag is cleared only here, so it outlasts refusals and hits the next admission. The
    // status byte and one cipher block remain: with blocks of 8 bytes, 9 bytes. The cut reply is
    // the one remembered for repeats.
    if (std::exchange(corruptNextReply, false))
    {
        reply.resize(1 + Ostrel::EncryptionFilter::BLOCK_SIZE);
    }
    return reply;
}
} // namespace DevServer
