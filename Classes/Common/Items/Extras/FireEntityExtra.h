/*
 * Declares the extra for a fire, which sets its kind itself.
 */
#pragma once

#include "Classes/Common/Items/Extras/EntityExtraWithSound.h"

/// The vehicle burns.
class FireEntityExtra final : public EntityExtraWithSound
{
public:
    FireEntityExtra(int32_t index, ExtraSrc source);
};
