#pragma once

#include "Libs/connection_model/Extensions/EntityExtensionFactoryManager.h"
#include "Libs/connection_model/NQEntity.h"

/// Turns an entity type and its initial data into an entity with its extensions.
class NQEntityFactory
{
public:
    virtual ~NQEntityFactory() = default;

    /// Null when the type is unknown or the data cannot be read.
    NQEntityPtr create(EntityID id, EntityTypeID type, SpaceID spaceID, BinaryIStream& data, NQConnection* pConnection);

    EntityExtensionFactoryManager& extensionFactories() { return extensionFactories_; }

private:
    virtual NQEntity* doCreate(EntityTypeID type, NQConnection* pConnection) = 0;

    EntityExtensionFactoryManager extensionFactories_;
};
