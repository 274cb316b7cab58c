/*
 * Opens a message to the base or the other server part of an entity, addressed by method and
 * entity id, if its connection exists, is online and live.
 */
#include "Libs/connection_model/ServerEntityMailBox.h"

#include "Libs/connection/SmartServerConnection.h"
#include "Libs/connection_model/NQConnection.h"

BinaryOStream* ServerEntityMailBox::startMessage(int methodID, bool isForBase) const
{
    const NQConnection* pConnection = entity_.pNQConnection();
    if (!pConnection || !pConnection->isOnline() || !pConnection->isLive())
    {
        return nullptr;
    }
    return pConnection->pServerConnection()->startServerEntityMessage(methodID, entity_.entityID(), isForBase);
}
