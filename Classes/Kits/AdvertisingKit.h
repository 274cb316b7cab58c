#pragma once

#include "Engine/Core/Base/Singleton.h"

#include <string>

/// The advertising network.
class AdvertisingKit : public Pelma::Singleton<AdvertisingKit>
{
public:
    /// Each time the application becomes active.
    virtual void Start(const std::string& applicationId, const std::string& signature) = 0;
};
