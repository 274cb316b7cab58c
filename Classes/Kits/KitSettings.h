#pragma once

#include <string>

/// The keys and identifiers that a deployment has been given by the outside services, from "~res:/services.yaml".
struct KitSettings
{
    /// What the file lacks is empty.
    static KitSettings Load();

    std::string trackerAdvertiserId;
    std::string trackerConversionKey;
    std::string pushApplicationId;
    std::string pushClientKey;
    std::string crashReporterApiKey;
    std::string advertisingApplicationId;
    std::string advertisingSignature;
    std::string analyticsApiKey;
    std::string socialApplicationId;
    std::string socialGameTitle;
};
