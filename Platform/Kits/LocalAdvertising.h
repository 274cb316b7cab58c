/*
 * Stands in for an advertising service: the start is recorded with its application id, and the
 * signature is left out.
 */
#pragma once

#include "Classes/Kits/AdvertisingKit.h"
#include "Platform/Kits/LocalKit.h"

class LocalAdvertising final : public AdvertisingKit, public LocalKit
{
public:
    LocalAdvertising()
        : LocalKit("advertising")
    {
    }

    void Start(const std::string& applicationId, const std::string& /*signature*/) override
    {
        Record("Start", {{"applicationId", applicationId}});
    }
};
