#pragma once

class NQEntity;

/// Hears of every entity that enters or leaves the world.
class NQEntitiesListener
{
public:
    virtual ~NQEntitiesListener() = default;

    virtual void onEntityEnter(NQEntity* pEntity) = 0;
    virtual void onEntityLeave(NQEntity* pEntity) = 0;
};
