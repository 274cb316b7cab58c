#pragma once

#include "Libs/connection_model/Stages/EntityEntryBlockingConditionImpl.h"

#include <utility>

/// Waits for the conditions on an entity's entry to be given up.
class EntityEntryBlockingConditionHandler
{
public:
    explicit EntityEntryBlockingConditionHandler(EntityEntryBlockingConditionImpl& impl)
        : pImpl_(&impl)
    {
        impl.setHandler(this);
    }

    virtual ~EntityEntryBlockingConditionHandler() { abort(); }

    /// Stops waiting. Does nothing the second time, or once the conditions have cleared.
    void abort()
    {
        if (pImpl_)
        {
            std::exchange(pImpl_, nullptr)->setHandler(nullptr);
            onAborted();
        }
    }

    void triggerOnConditionCleared()
    {
        pImpl_ = nullptr;
        onConditionCleared();
    }

private:
    virtual void onConditionCleared() = 0;
    virtual void onAborted() {}

    EntityEntryBlockingConditionImpl* pImpl_;
};
