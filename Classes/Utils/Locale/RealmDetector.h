#pragma once

#include "Engine/Core/Base/BaseObject.h"

/// Guesses the player's realm from the device's time zone: "~res:/zone.tab" gives the zone's country, and
/// "~res:/countries.yaml" the country's realm.
class RealmDetector final : public Pelma::BaseObject
{
public:
    RealmDetector();

    /// Such as "eu"; empty when the zone or its country is not listed.
    Pelma::String GetRealmForCurrentTimeZone() const;

private:
    Pelma::Map<Pelma::String, Pelma::String> zoneToRealm;
};
