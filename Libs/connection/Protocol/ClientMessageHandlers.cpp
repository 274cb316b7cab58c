#include "Libs/connection/Protocol/ClientMessageHandlers.h"

#include "Libs/network/Messages/UnpackedMessageHeader.h"
#include "Libs/network/NetworkInterface.h"

void ClientMessageRouter::handleMessage(const Ostrel::Address& source, Ostrel::UnpackedMessageHeader& header,
                                        BinaryIStream& data)
{
    ServerConnection& connection = connectionOf(*header.pInterface);
    if (connection.isFromServer(header))
    {
        route(connection, source, header, data);
    }
    if (!connection.isFromServer(header))
    {
        header.breakBundleLoop();
    }
}

ServerConnection& ClientMessageRouter::connectionOf(const Ostrel::NetworkInterface& networkInterface)
{
    return *static_cast<ServerConnection*>(networkInterface.pExtensionData());
}
