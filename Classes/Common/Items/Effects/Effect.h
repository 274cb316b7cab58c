#pragma once

#include "Classes/Common/Items/Effects/MaterialIndex.h"

#include <map>
#include <string>

/// The effect file to show on each kind of ground. Ground without an entry shows none.
using Effect = std::map<MaterialIndex::MaterialEnum, std::string>;
