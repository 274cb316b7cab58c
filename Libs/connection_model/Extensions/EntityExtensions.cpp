/*
 * Builds, looks up and releases the extensions of one entity, with the slot number as the index
 * throughout.
 */
#include "Libs/connection_model/Extensions/EntityExtensions.h"

#include "Libs/connection_model/Extensions/EntityExtensionFactoryManager.h"
#include "Libs/connection_model/NQEntity.h"
#include "Libs/cstdzr/Debug.h"

EntityExtensions::~EntityExtensions()
{
    ZR_ASSERT(extensions_.empty());
    clear();
}

void EntityExtensions::init(NQEntity& entity, const EntityExtensionFactoryManager& factories)
{
    if (!ZR_VERIFY(extensions_.empty()))
    {
        return;
    }
    for (int slot = 0; slot < factories.size(); ++slot)
    {
        // A null result is stored as well, or later extensions would move out of their factories'
        // slots.
        extensions_.push_back(entity.createExtension(factories[slot]));
    }
}

void EntityExtensions::clear()
{
    // Emptying the vector first ends a forEach() that is under way and leaves a nested clear()
    // nothing to release twice.
    for (EntityExtension* pExtension : std::exchange(extensions_, {}))
    {
        if (pExtension)
        {
            pExtension->onEntityDestroyed();
        }
    }
}

EntityExtension* EntityExtensions::operator[](int slot) const
{
    const int numExtensions = static_cast<int>(extensions_.size());
    return ZR_VERIFY(0 <= slot && slot < numExtensions) ? extensions_[slot] : nullptr;
}
