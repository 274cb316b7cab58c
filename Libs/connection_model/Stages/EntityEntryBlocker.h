#pragma once

#include "Libs/connection_model/Stages/EntityEntryBlockingConditionImpl.h"
#include "Libs/cstdzr/SmartPointer.h"

/// Keeps an entity out of the world for as long as it, or a copy of it, is held.
using EntityEntryBlockingCondition = SmartPointer<EntityEntryBlockingConditionImpl>;

/// Offered to an entity and its extensions as the entity enters the AoI, in case one needs time to prepare.
class EntityEntryBlocker
{
public:
    EntityEntryBlockingCondition blockEntry() const
    {
        if (!pImpl_)
        {
            pImpl_ = new EntityEntryBlockingConditionImpl;
        }
        return pImpl_;
    }

    /// Null unless somebody still holds a condition.
    EntityEntryBlockingConditionImpl* getImpl() const
    {
        return pImpl_ && pImpl_->refCount() > 1 ? pImpl_.get() : nullptr;
    }

private:
    mutable EntityEntryBlockingCondition pImpl_;
};
