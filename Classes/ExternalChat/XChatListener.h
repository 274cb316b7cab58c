#pragma once

#include "Classes/ExternalChat/Logic/XChatMessagesStorage.h"

#include <string>

/// How a screen follows the chat. Every slot but OnRosterChange does nothing unless overridden.
class XChatListener
{
public:
    /// The roster of a new connection has arrived.
    virtual void OnConnected() {}
    /// A connection ended, for whatever reason.
    virtual void OnDisconnected() {}
    /// A message of the general room; true keeps it out of the room's conversation.
    virtual bool OnNewMessage(const XChatMessagesStorage::CellDataItem&) { return false; }
    virtual void OnTokenFailed(const std::string&) {}
    /// "Room not configured." or "StanzaError = <number>".
    virtual void OnMUCError(const std::string&) {}
    /// A friend request that waits for the player's answer.
    virtual void OnSubscribe(const std::string&) {}
    virtual void OnRosterWillChange() {}
    virtual void OnRosterChange() = 0;
    /// A private message, or a system line, for a contact; true keeps it out of the contact's conversation.
    virtual bool OnNewPrivateMessage(std::string, const XChatMessagesStorage::CellDataItem&) { return false; }

protected:
    ~XChatListener() = default;
};
