#pragma once

#include "Classes/Common/Items/Components/VehicleComponent.h"
#include "Engine/Core/Base/RefPtr.h"

#include <map>
#include <string>

/// One nation's components of one kind, by id.
using ComponentMap = std::map<int32_t, Pelma::RefPtr<VehicleComponent>>;

/// The ids of items by their names.
using ItemIdMap = std::map<std::string, int32_t>;
