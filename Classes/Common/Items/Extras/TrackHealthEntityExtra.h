/*
 * Adds to a damage marker which side the track is on.
 */
#pragma once

#include "Classes/Common/Items/Extras/DamageMarkerEntityExtra.h"

/// A track is broken.
class TrackHealthEntityExtra final : public DamageMarkerEntityExtra
{
public:
    using DamageMarkerEntityExtra::DamageMarkerEntityExtra;

    bool IsLeft() const { return source.isLeft; }
};
