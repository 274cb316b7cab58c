#pragma once

#include "Libs/network/Address.h"
#include "Libs/network/Reason.h"

#include <string>

/// What a network interface asks of the daemon that server hosts run. Each call blocks for up to three seconds.
namespace Ostrel::MachineDaemon
{

/// REASON_TIMER_EXPIRED if the daemon does not confirm.
Reason registerWithMachined(const Address& address, const std::string& name, int id);
Reason deregisterWithMachined(const Address& address, const std::string& name, int id);

/// Asks for this host's address on the network among servers.
bool queryForInternalInterface(uint32_t& ip);

} // namespace Ostrel::MachineDaemon
