#include "Libs/connection_model/NQEntityFactory.h"

#include "Libs/cstdzr/Debug.h"

NQEntityPtr NQEntityFactory::create(EntityID id, EntityTypeID type, SpaceID spaceID, BinaryIStream& data,
                                    NQConnection* pConnection)
{
    const NQEntityPtr pNewEntity = doCreate(type, pConnection);
    if (!pNewEntity)
    {
        return nullptr;
    }

    if (!pNewEntity->init(id, type, spaceID, data))
    {
        ZR_ASSERT(!pNewEntity->isPlayer());
        pNewEntity->destroyNonPlayer();
        return nullptr;
    }

    // Only now, so that game logic can read the properties in its constructor.
    pNewEntity->createExtensions(extensionFactories_);
    return pNewEntity;
}
