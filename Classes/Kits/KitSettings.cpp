/*
 * Reads the identifiers and keys of the outside services from one YAML resource into a KitSettings
 * value, looking each up by section and then by name.
 */
#include "Classes/Kits/KitSettings.h"

#include "Engine/Core/Data/YamlParser.h"

KitSettings KitSettings::Load()
{
    const Pelma::YamlNode root = Pelma::YamlParser::Load("~res:/services.yaml");
    // Designated initialisers must keep the order in which the struct declares its members, so a
    // new setting goes in the matching place.
    return {
        .trackerAdvertiserId = root["attribution"]["advertiserId"].AsString(),
        .trackerConversionKey = root["attribution"]["conversionKey"].AsString(),
        .pushApplicationId = root["push"]["applicationId"].AsString(),
        .pushClientKey = root["push"]["clientKey"].AsString(),
        .crashReporterApiKey = root["crashReporter"]["apiKey"].AsString(),
        .advertisingApplicationId = root["advertising"]["applicationId"].AsString(),
        .advertisingSignature = root["advertising"]["signature"].AsString(),
        .analyticsApiKey = root["analytics"]["apiKey"].AsString(),
        .socialApplicationId = root["social"]["applicationId"].AsString(),
        .socialGameTitle = root["social"]["gameTitle"].AsString(),
    };
}
