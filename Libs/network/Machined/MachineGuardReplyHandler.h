/*
 * Defines the interface through which an exchange delivers its replies, with one hook for each
 * class of message. handle() is the public way in and chooses the hook. A hook that is not
 * overridden passes its message to onUnhandledMsg(), which by default ignores it and lets the
 * exchange go on. A subclass therefore overrides only the kinds that it awaits. The class is
 * nested in MachineGuardMessage but defined here, because it needs the message classes, which
 * themselves derive from MachineGuardMessage.
 */
#pragma once

#include "Libs/network/Machined/HostMessages.h"
#include "Libs/network/Machined/ProcessMessages.h"

/// Takes the daemons' answers, each with its sender's address. Returning false ends the exchange.
class MachineGuardMessage::ReplyHandler
{
public:
    virtual ~ReplyHandler() = default;

    bool handle(MachineGuardMessage& message, uint32_t addr);

protected:
    // Override this to catch in one place the kinds without a hook of their own. Returning false
    // from it ends the exchange at the first such message.
    virtual bool onUnhandledMsg(const MachineGuardMessage& /*message*/, uint32_t /*addr*/) { return true; }

    // An override replaces the forwarding, so onUnhandledMsg() no longer sees this kind unless the
    // override calls it.
    virtual bool onHighPrecisionMachineMessage(const HighPrecisionMachineMessage& m, uint32_t addr)
    {
        return onUnhandledMsg(m, addr);
    }
    virtual bool onWholeMachineMessage(const WholeMachineMessage& m, uint32_t addr) { return onUnhandledMsg(m, addr); }
    virtual bool onProcessMessage(const ProcessMessage& m, uint32_t addr) { return onUnhandledMsg(m, addr); }
    virtual bool onProcessStatsMessage(const ProcessStatsMessage& m, uint32_t addr) { return onUnhandledMsg(m, addr); }
    virtual bool onListenerMessage(const ListenerMessage& m, uint32_t addr) { return onUnhandledMsg(m, addr); }
    virtual bool onCreateMessage(const CreateMessage& m, uint32_t addr) { return onUnhandledMsg(m, addr); }
    virtual bool onSignalMessage(const SignalMessage& m, uint32_t addr) { return onUnhandledMsg(m, addr); }
    virtual bool onTagsMessage(const TagsMessage& m, uint32_t addr) { return onUnhandledMsg(m, addr); }
    virtual bool onUserMessage(const UserMessage& m, uint32_t addr) { return onUnhandledMsg(m, addr); }
    virtual bool onPidMessage(const PidMessage& m, uint32_t addr) { return onUnhandledMsg(m, addr); }
    virtual bool onResetMessage(const ResetMessage& m, uint32_t addr) { return onUnhandledMsg(m, addr); }
    virtual bool onErrorMessage(const ErrorMessage& m, uint32_t addr) { return onUnhandledMsg(m, addr); }
    virtual bool onMachinedAnnounceMessage(const MachinedAnnounceMessage& m, uint32_t addr)
    {
        return onUnhandledMsg(m, addr);
    }
    virtual bool onQueryInterfaceMessage(const QueryInterfaceMessage& m, uint32_t addr)
    {
        return onUnhandledMsg(m, addr);
    }
    virtual bool onCreateWithArgsMessage(const CreateWithArgsMessage& m, uint32_t addr)
    {
        return onUnhandledMsg(m, addr);
    }
};
