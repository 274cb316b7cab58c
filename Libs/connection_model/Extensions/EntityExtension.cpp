#include "Libs/connection_model/Extensions/EntityExtension.h"

#include "Libs/connection/Filters/MovementFilter.h"
#include "Libs/connection_model/NQEntity.h"

// Game logic sees its entity as constant, because the state is the server's. The filter is the one thing it may set.
EntityExtension::EntityExtension(const NQEntity& entity)
    : pEntity_(const_cast<NQEntity*>(&entity))
{
    incRef();
}

void EntityExtension::setEntityFilter(std::unique_ptr<MovementFilter> pFilter)
{
    if (pEntity_)
    {
        pEntity_->pFilter(std::move(pFilter));
    }
}

void EntityExtension::onEntityDestroyed()
{
    pEntity_ = nullptr;
    destroySelf();
}
