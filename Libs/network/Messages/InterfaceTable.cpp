/*
 * Keeps one slot per message id, refreshes the slots' averages from a one-second timer, and passes
 * the table's name and id to the machine daemon.
 */
#include "Libs/network/Messages/InterfaceTable.h"

#include "Libs/network/EventDispatcher.h"
#include "Libs/network/Machined/MachineDaemon.h"

namespace Ostrel
{

InterfaceTable::InterfaceTable(EventDispatcher& dispatcher)
    : statsTimer_(dispatcher.addTimer(stampsPerSecond(), this))
{
}

InterfaceTable::~InterfaceTable()
{
    // The timer was given `this`, so it must not outlive the table.
    statsTimer_.cancel();
}

void InterfaceTable::serve(const InterfaceElement& ie, InputMessageHandler* pHandler)
{
    InterfaceElement& slot = table_[ie.id()];
    // Assigning through the base reference replaces only the InterfaceElement part, which leaves
    // the statistics alone.
    slot = ie;
    slot.pHandler(pHandler);
}

void InterfaceTable::identify(std::string name, int id)
{
    name_ = std::move(name);
    id_ = id;
}

Reason InterfaceTable::registerWithMachined(const Address& address) const
{
    return MachineDaemon::registerWithMachined(address, name_, id_);
}

Reason InterfaceTable::deregisterWithMachined(const Address& address) const
{
    return MachineDaemon::deregisterWithMachined(address, name_, id_);
}

void InterfaceTable::handleTimeout(TimerHandle /*handle*/, void* /*arg*/)
{
    // Idle slots are sampled too, so their averages fall.
    for (InterfaceElementWithStats& slot : table_)
    {
        slot.tick();
    }
}

} // namespace Ostrel
