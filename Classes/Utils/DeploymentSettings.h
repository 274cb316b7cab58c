#pragma once

#include "Engine/Core/Base/BaseTypes.h"

/// What differs from one operator of the game to the next, from the flat map in "~res:/deployment.yaml".
namespace DeploymentSettings
{
/// Empty when it is not set.
Pelma::String Get(std::string_view name);
} // namespace DeploymentSettings
