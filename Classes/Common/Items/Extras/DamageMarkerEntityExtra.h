#pragma once

#include "Classes/Common/Items/Extras/EntityExtraWithSound.h"

/// A device or a crew member is hurt.
class DamageMarkerEntityExtra : public EntityExtraWithSound
{
public:
    using EntityExtraWithSound::EntityExtraWithSound;

    /// The localisation key of what was hurt.
    const std::string& GetDeviceUserString() const { return source.deviceUserString; }
};
