#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"

#include <cstdint>

/// One kind of shell that the player's vehicle carries, as the server last reported it.
struct AmmoType
{
    ItemCompactDescr descriptor;
    std::int32_t index = 0;
    std::int32_t quantity = 0;
    std::int32_t quantityInClip = 0;
};

class AmmoChangeListener
{
public:
    virtual void OnAmmoQuantityChanged(const AmmoType& ammo) = 0;
    virtual void OnAmmoAdded(const AmmoType& ammo) = 0;
    /// `index` is `AvatarGameLogic::NO_SHELL` when the current shell is none.
    virtual void OnCurrentAmmoChanged(int index, bool hasShells) = 0;

protected:
    ~AmmoChangeListener() = default;
};
