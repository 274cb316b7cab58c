#pragma once

#include "Libs/cstdzr/ReferenceCount.h"

class EntityEntryBlockingConditionHandler;

/// What all the conditions on one entity's entry share. When the last of them goes, it tells its handler.
class EntityEntryBlockingConditionImpl final : public ReferenceCount
{
public:
    void setHandler(EntityEntryBlockingConditionHandler* pHandler);

private:
    ~EntityEntryBlockingConditionImpl() override;

    EntityEntryBlockingConditionHandler* pHandler_ = nullptr;
};
