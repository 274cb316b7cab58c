#pragma once

#include "Engine/Core/Base/Singleton.h"

#include <string>

/// The tracker that tells which advertisement led to an installation.
class AttributionKit : public Pelma::Singleton<AttributionKit>
{
public:
    virtual void Initialise(const std::string& advertiserId, const std::string& conversionKey) = 0;
    virtual void SetAdvertisingIdentifier(const std::string& identifier, bool trackingEnabled) = 0;
    virtual void MeasureSession() = 0;
    virtual void MeasureAction(const std::string& name) = 0;
};
