#pragma once

#include "Classes/Common/Items/Unset.h"
#include "Engine/Core/Math/Vector3.h"

#include <array>
#include <string>

/// Scale and offset of a camouflage pattern.
using Tiling = std::array<float, 4>;
inline constexpr Tiling UNSET_TILING = {Unset::FLOAT, Unset::FLOAT, Unset::FLOAT, Unset::FLOAT};

/// A place for an emblem: it is projected along the ray onto the first surface met.
struct EmblemSlot
{
    std::string type; ///< "player", "clan" or "inscription"
    Pelma::Vector3 rayStart{Unset::FLOAT, Unset::FLOAT, Unset::FLOAT};
    Pelma::Vector3 rayEnd{Unset::FLOAT, Unset::FLOAT, Unset::FLOAT};
    Pelma::Vector3 rayUp{Unset::FLOAT, Unset::FLOAT, Unset::FLOAT};
    float size = Unset::FLOAT;
    bool hideIfDamaged = false;
};
