#pragma once

#include "Libs/connection/Protocol/StructMessage.h"
#include "Libs/connection/ServerConnection.h"
#include "Libs/network/Messages/InputMessageHandler.h"

/// Base of the handlers that route a server message to a member of the ServerConnection whose socket it came to.
/// Anybody can send a datagram to that socket, so only what came on the connection's own enciphered channel gets
/// through. Anything else ends its bundle, and so does whatever follows a disconnect.
class ClientMessageRouter : public Ostrel::InputMessageHandler
{
public:
    void handleMessage(const Ostrel::Address& source, Ostrel::UnpackedMessageHeader& header, BinaryIStream& data) final;

protected:
    static ServerConnection& connectionOf(const Ostrel::NetworkInterface& networkInterface);

private:
    virtual void route(ServerConnection& connection, const Ostrel::Address& source,
                       Ostrel::UnpackedMessageHeader& header, BinaryIStream& data) = 0;
};

/// For a fixed-length message: the member gets its record.
template <class Args>
class ClientMessageHandler final : public ClientMessageRouter
{
public:
    using Member = void (ServerConnection::*)(const Args&);

    explicit ClientMessageHandler(Member member)
        : member_(member)
    {
    }

private:
    void route(ServerConnection& connection, const Ostrel::Address&, Ostrel::UnpackedMessageHeader&,
               BinaryIStream& data) override
    {
        (connection.*member_)(readStructMessage<Args>(data));
    }

    Member member_;
};

/// The member gets the body as a stream.
class ClientVarLenMessageHandler final : public ClientMessageRouter
{
public:
    using Member = void (ServerConnection::*)(BinaryIStream&);

    explicit ClientVarLenMessageHandler(Member member)
        : member_(member)
    {
    }

private:
    void route(ServerConnection& connection, const Ostrel::Address&, Ostrel::UnpackedMessageHeader&,
               BinaryIStream& data) override
    {
        (connection.*member_)(data);
    }

    Member member_;
};

/// The member gets the source and the header too.
class ClientVarLenMessageHandlerEx : public ClientMessageRouter
{
public:
    using Member = void (ServerConnection::*)(const Ostrel::Address&, Ostrel::UnpackedMessageHeader&, BinaryIStream&);

    explicit ClientVarLenMessageHandlerEx(Member member)
        : member_(member)
    {
    }

private:
    void route(ServerConnection& connection, const Ostrel::Address& source, Ostrel::UnpackedMessageHeader& header,
               BinaryIStream& data) override
    {
        (connection.*member_)(source, header, data);
    }

    Member member_;
};

/// For a message whose length depends on the entity it concerns: a second member tells it.
class ClientCallbackMessageHandler final : public ClientVarLenMessageHandlerEx
{
public:
    using SizeMember = int (ServerConnection::*)(std::uint8_t) const;

    ClientCallbackMessageHandler(Member member, SizeMember sizeMember)
        : ClientVarLenMessageHandlerEx(member)
        , sizeMember_(sizeMember)
    {
    }

    int getMessageStreamSize(const Ostrel::NetworkInterface& networkInterface, std::uint8_t msgID) const override
    {
        return (connectionOf(networkInterface).*sizeMember_)(msgID);
    }

private:
    SizeMember sizeMember_;
};
