#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"

#include <vector>

/// So many shells of one kind.
struct ShellInfo
{
    bool operator==(const ShellInfo&) const = default;

    ItemCompactDescr shell;
    int32_t count = 0;
};

/// The shells that the player wants on board with one turret and gun.
struct ShellLayoutInfo
{
    bool operator==(const ShellLayoutInfo&) const = default;

    ItemCompactDescr turret;
    ItemCompactDescr gun;
    std::vector<ShellInfo> shells;
};
