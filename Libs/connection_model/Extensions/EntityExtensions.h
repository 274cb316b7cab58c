#pragma once

#include "Libs/connection_model/Extensions/EntityExtension.h"
#include "Libs/cstdzr/SmartPointer.h"

#include <vector>

class EntityExtensionFactoryManager;

/// An entity's extensions: one slot for each registered factory.
class EntityExtensions
{
public:
    EntityExtensions() = default;
    EntityExtensions(const EntityExtensions&) = delete;
    EntityExtensions& operator=(const EntityExtensions&) = delete;
    ~EntityExtensions();

    void init(NQEntity& entity, const EntityExtensionFactoryManager& factories);

    /// Detaches and releases every extension, in slot order.
    void clear();

    /// Null for an empty slot.
    EntityExtension* operator[](int slot) const;

    /// Calls a handler on each extension, all of which are of that handler's class. A handler may destroy the entity,
    /// which ends the walk; the caller keeps the entity itself alive.
    template <class Extension, class... Parameters, class... Args>
    void forEach(void (Extension::*handler)(Parameters...), const Args&... args) const
    {
        for (std::size_t slot = 0; slot < extensions_.size(); ++slot)
        {
            if (const SmartPointer<EntityExtension> pExtension = extensions_[slot])
            {
                (static_cast<Extension&>(*pExtension).*handler)(args...);
            }
        }
    }

private:
    std::vector<EntityExtension*> extensions_;
};
