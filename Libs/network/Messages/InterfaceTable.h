#pragma once

#include "Libs/cstdzr/Time/TimerHandler.h"
#include "Libs/network/Address.h"
#include "Libs/network/Messages/InterfaceElementWithStats.h"
#include "Libs/network/Reason.h"

#include <array>
#include <string>

namespace Ostrel
{

class EventDispatcher;

/// The messages that one network interface accepts, by id.
class InterfaceTable final : public TimerHandler
{
public:
    explicit InterfaceTable(EventDispatcher& dispatcher);
    ~InterfaceTable() override;

    /// A null handler stops serving the message. The slot keeps its statistics.
    void serve(const InterfaceElement& ie, InputMessageHandler* pHandler);

    InterfaceElementWithStats& operator[](MessageID id) { return table_[id]; }
    const InterfaceElementWithStats& operator[](MessageID id) const { return table_[id]; }

    /// Only a table that has been given a name is announced to the machine daemon.
    void identify(std::string name, int id);
    Reason registerWithMachined(const Address& address) const;
    Reason deregisterWithMachined(const Address& address) const;

private:
    void handleTimeout(TimerHandle handle, void* arg) override;

    std::string name_;
    int id_ = 0;
    std::array<InterfaceElementWithStats, 256> table_;
    TimerHandle statsTimer_;
};

} // namespace Ostrel
