/*
 * Looks up one named setting in the deployment map, keeping nothing between calls.
 */
#include "Classes/Utils/DeploymentSettings.h"

#include "Engine/Core/Data/YamlParser.h"

Pelma::String DeploymentSettings::Get(std::string_view name)
{
    return Pelma::YamlParser::Load("~res:/deployment.yaml")[name].AsString();
}
