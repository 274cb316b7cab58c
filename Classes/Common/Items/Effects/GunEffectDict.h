#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Strings/FastName.h"

#include <string>

/// What is seen and heard when one family of guns fires.
class GunEffectDict final : public Pelma::BaseObject
{
public:
    Pelma::FastName soundPC;  ///< the player's own gun
    Pelma::FastName soundNPC; ///< anyone else's
    Pelma::FastName soundCannonade;
    std::string effect;
    std::string name;
};
