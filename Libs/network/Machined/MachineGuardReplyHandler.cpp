/*
 * Sends a reply to the hook for its class and returns that hook's verdict, where false ends the
 * exchange.
 */
#include "Libs/network/Machined/MachineGuardReplyHandler.h"

bool MachineGuardMessage::ReplyHandler::handle(MachineGuardMessage& message, uint32_t addr)
{
    // A malformed message has the type of one class and is an object of another.
    if (!message.isUnderstood())
    {
        // Must precede the switch, whose static casts check nothing: an UnknownMessage made from a
        // broken PROCESS_MESSAGE still reports that type and would be used as a ProcessMessage.
        // sendAndRecv() filters such replies out beforehand, so this matters to those who call
        // handle() directly.
        return onUnhandledMsg(message, addr);
    }

    // Each case must cast to the class that the table in MachineGuardMessage.cpp makes for the
    // type.
    switch (message.type())
    {
    case HIGH_PRECISION_MACHINE_MESSAGE:
        return onHighPrecisionMachineMessage(static_cast<HighPrecisionMachineMessage&>(message), addr);
    case WHOLE_MACHINE_MESSAGE:
        return onWholeMachineMessage(static_cast<WholeMachineMessage&>(message), addr);
    case PROCESS_MESSAGE:
        return onProcessMessage(static_cast<ProcessMessage&>(message), addr);
    case PROCESS_STATS_MESSAGE:
        return onProcessStatsMessage(static_cast<ProcessStatsMessage&>(message), addr);
    case LISTENER_MESSAGE:
        return onListenerMessage(static_cast<ListenerMessage&>(message), addr);
    case CREATE_MESSAGE:
        return onCreateMessage(static_cast<CreateMessage&>(message), addr);
    case SIGNAL_MESSAGE:
        return onSignalMessage(static_cast<SignalMessage&>(message), addr);
    case TAGS_MESSAGE:
        return onTagsMessage(static_cast<TagsMessage&>(message), addr);
    case USER_MESSAGE:
        return onUserMessage(static_cast<UserMessage&>(message), addr);
    case PID_MESSAGE:
        return onPidMessage(static_cast<PidMessage&>(message), addr);
    case RESET_MESSAGE:
        return onResetMessage(static_cast<ResetMessage&>(message), addr);
    case ERROR_MESSAGE:
        return onErrorMessage(static_cast<ErrorMessage&>(message), addr);
    case MACHINED_ANNOUNCE_MESSAGE:
        return onMachinedAnnounceMessage(static_cast<MachinedAnnounceMessage&>(message), addr);
    case QUERY_INTERFACE_MESSAGE:
        return onQueryInterfaceMessage(static_cast<QueryInterfaceMessage&>(message), addr);
    case CREATE_WITH_ARGS_MESSAGE:
        return onCreateWithArgsMessage(static_cast<CreateWithArgsMessage&>(message), addr);
    // A type that is added without a case of its own ends up here, and a hook written for it is
    // not called.
    default:
        return onUnhandledMsg(message, addr);
    }
}
