#pragma once

#include "Libs/connection_model/Extensions/EntityExtensionFactoryBase.h"

#include <vector>

/// The extension factories, in slot order. They are borrowed, and registered before any entity exists.
class EntityExtensionFactoryManager
{
public:
    void add(EntityExtensionFactoryBase* pFactory)
    {
        pFactory->setSlot(size());
        factories_.push_back(pFactory);
    }

    int size() const { return static_cast<int>(factories_.size()); }
    EntityExtensionFactoryBase* operator[](int slot) const { return factories_[slot]; }

private:
    std::vector<EntityExtensionFactoryBase*> factories_;
};
