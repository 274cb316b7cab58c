#pragma once

#include "Classes/Common/Items/Unset.h"
#include "Engine/Core/Base/BaseObject.h"

#include <map>
#include <string>

/// What is seen and heard where one family of shells lands.
class ShotEffectDict final : public Pelma::BaseObject
{
public:
    struct HitDescr
    {
        uint32_t soundPC = 0;  ///< sound id when the player's vehicle is hit
        uint32_t soundNPC = 0; ///< sound id for everything else
        std::string effect;
        std::string objectEffect; ///< replaces `effect` on anything but the landscape, if given
    };

    std::string name;
    int32_t index = Unset::INT; ///< what battle messages call this group
    float shallowWaterDepth = Unset::FLOAT;
    float rippleDiameter = Unset::FLOAT;
    float targetImpulse = Unset::FLOAT;
    std::map<std::string, HitDescr> hits; ///< by hit kind, such as "groundHit" or "armorRicochet"
};
