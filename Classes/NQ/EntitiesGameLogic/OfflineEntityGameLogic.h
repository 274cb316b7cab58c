#pragma once

#include "Classes/NQ/GeneratedSource/Entities/OfflineEntityExtension.h"

/// The entity has no data and no calls, so there is nothing to react to.
class OfflineEntityGameLogic final : public OfflineEntityExtension
{
public:
    using OfflineEntityExtension::OfflineEntityExtension;
};
