/*
 * Stands in for an attribution service: each call becomes one record with its arguments as text,
 * and none of them gives an answer.
 */
#pragma once

#include "Classes/Kits/AttributionKit.h"
#include "Platform/Kits/LocalKit.h"

class LocalAttribution final : public AttributionKit, public LocalKit
{
public:
    LocalAttribution()
        : LocalKit("attribution")
    {
    }

    /* The conversion key is left out, since the record of calls must hold no keys. */
    void Initialise(const std::string& advertiserId, const std::string& /*conversionKey*/) override
    {
        Record("Initialise", {{"advertiserId", advertiserId}});
    }

    void SetAdvertisingIdentifier(const std::string& identifier, bool trackingEnabled) override
    {
        Record("SetAdvertisingIdentifier",
               {{"identifier", identifier}, {"trackingEnabled", trackingEnabled ? "true" : "false"}});
    }

    void MeasureSession() override { Record("MeasureSession"); }
    void MeasureAction(const std::string& name) override { Record("MeasureAction", {{"name", name}}); }
};
