#pragma once

#include "Libs/cstdzr/ReferenceCount.h"

#include <memory>

class EntityEntryBlocker;
class MovementFilter;
class NQEntity;

/// Game logic that is attached to an entity and hears of each step of its life, right after the entity itself.
/// It starts with one reference, which belongs to the entity's slot; further ones keep it alive beyond the entity.
class EntityExtension : public ReferenceCount
{
public:
    explicit EntityExtension(const NQEntity& entity);

    /// Null once the entity has been destroyed.
    const NQEntity* pEntity() const { return pEntity_; }

    void setEntityFilter(std::unique_ptr<MovementFilter> pFilter);

    void triggerOnBecomePlayer() { onBecomePlayer(); }
    void triggerOnEnterAoI(const EntityEntryBlocker& blocker) { onEnterAoI(blocker); }
    void triggerOnEnterWorld() { onEnterWorld(); }
    void triggerOnLeaveWorld() { onLeaveWorld(); }
    void triggerOnLeaveAoI() { onLeaveAoI(); }
    void triggerOnBecomeNonPlayer() { onBecomeNonPlayer(); }
    void triggerOnChangeControl(bool isControlling, bool isInitialising)
    {
        onChangeControl(isControlling, isInitialising);
    }

    void onEntityDestroyed();

protected:
    virtual void onBecomePlayer() {}
    virtual void onEnterAoI(const EntityEntryBlocker& /*blocker*/) {}
    virtual void onEnterWorld() {}
    virtual void onLeaveWorld() {}
    virtual void onLeaveAoI() {}
    virtual void onBecomeNonPlayer() {}
    virtual void onChangeControl(bool /*isControlling*/, bool /*isInitialising*/) {}

    /// Gives up the slot's reference.
    virtual void destroySelf() { decRef(); }

private:
    NQEntity* pEntity_;
};
