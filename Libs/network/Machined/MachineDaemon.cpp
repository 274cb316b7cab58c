/*
 * Tells the machine daemon on this host about a process that starts or stops, and asks it for the
 * host's internal address. Each request goes to the loopback address through
 * MachineGuardMessage::sendAndRecv(), which passes the replies to an Answer. The result is then
 * judged by what the Answer recorded, not only by the returned Reason.
 */
#include "Libs/network/Machined/MachineDaemon.h"

#include "Libs/cstdzr/NQVersion.h"
#include "Libs/network/Endpoint.h"
#include "Libs/network/Machined/MachineGuardReplyHandler.h"

#include <netinet/in.h>
#include <optional>

namespace Ostrel::MachineDaemon
{

namespace
{
/// Ends the exchange at the first answer of a kind that we ask for.
struct Answer final : MachineGuardMessage::ReplyHandler
{
    bool onProcessMessage(const ProcessMessage& /*message*/, uint32_t /*addr*/) override
    {
        isConfirmed = true;
        return false;
    }

    bool onQueryInterfaceMessage(const QueryInterfaceMessage& message, uint32_t /*addr*/) override
    {
        internalAddress = message.address;
        return false;
    }

    bool isConfirmed = false;
    std::optional<uint32_t> internalAddress;
};

Reason announce(uint8_t param, const Address& address, const std::string& name, int id)
{
    // A process without a name is not announced, which counts as success and sends nothing.
    if (name.empty())
    {
        return REASON_SUCCESS;
    }

    ProcessMessage message;
    message.param = param;
    message.port = address.port;
    message.name = name;
    message.id = static_cast<uint16_t>(id);
    message.majorVersion = NQVersion::majorNumber();
    message.minorVersion = NQVersion::minorNumber();
    message.patchVersion = NQVersion::patchNumber();

    Answer answer;
    const Reason result = message.sendAndRecv(address.ip, htonl(INADDR_LOOPBACK), &answer);
    // sendAndRecv() succeeds on any current packet from the daemon, even one without a
    // ProcessMessage, so only the recorded confirmation proves that the daemon agreed.
    return result == REASON_SUCCESS && !answer.isConfirmed ? REASON_TIMER_EXPIRED : result;
}
} // namespace

Reason registerWithMachined(const Address& address, const std::string& name, int id)
{
    return announce(ProcessMessage::REGISTER, address, name, id);
}

Reason deregisterWithMachined(const Address& address, const std::string& name, int id)
{
    return announce(ProcessMessage::DEREGISTER, address, name, id);
}

bool queryForInternalInterface(uint32_t& ip)
{
    Endpoint endpoint;
    endpoint.socket(SOCK_DGRAM);
    uint32_t loopback = htonl(INADDR_LOOPBACK);
    endpoint.getInterfaceAddress("lo", loopback);

    Answer answer;
    if (QueryInterfaceMessage().sendAndRecv(endpoint, loopback, &answer) != REASON_SUCCESS || !answer.internalAddress)
    {
        // The caller's ip is left untouched on failure.
        return false;
    }
    ip = *answer.internalAddress;
    return true;
}

} // namespace Ostrel::MachineDaemon
