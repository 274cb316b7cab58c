#pragma once

#include "Classes/Common/Items/Effects/Effect.h"
#include "Engine/Core/Files/FilePath.h"

// The two effect tables that are keyed archives. A file that does not load adds nothing.

void ReadChassisEffectGroups(const Pelma::FilePath& path, std::map<std::string, Effect>& groups);
void ReadExplosionEffects(const Pelma::FilePath& path, std::map<std::string, std::string>& effects);
