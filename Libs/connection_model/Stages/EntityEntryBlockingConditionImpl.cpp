/*
 * Reports from its destructor that the last reference to the condition is gone. A handler that
 * detached earlier, by setting null, is not called.
 */
#include "Libs/connection_model/Stages/EntityEntryBlockingConditionImpl.h"

#include "Libs/connection_model/Stages/EntityEntryBlockingConditionHandler.h"
#include "Libs/cstdzr/Debug.h"

EntityEntryBlockingConditionImpl::~EntityEntryBlockingConditionImpl()
{
    if (pHandler_)
    {
        pHandler_->triggerOnConditionCleared();
    }
}

void EntityEntryBlockingConditionImpl::setHandler(EntityEntryBlockingConditionHandler* pHandler)
{
    // A handler must be detached before another can take its place.
    ZR_ASSERT(pHandler_ == nullptr || pHandler == nullptr);
    pHandler_ = pHandler;
}
