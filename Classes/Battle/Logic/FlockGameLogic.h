#pragma once

#include "Classes/NQ/GeneratedSource/Entities/FlockExoticExtension.h"
#include "Classes/NQ/GeneratedSource/Entities/FlockExtension.h"

/// The logic of the birds that circle a spot of the map. The battle takes their properties and shows no flock, so
/// every setter keeps the extension's empty body.
class FlockGameLogic final : public FlockExtension
{
public:
    using FlockExtension::FlockExtension;
};

/// The same for the birds that take flight when something comes near.
class FlockExoticGameLogic final : public FlockExoticExtension
{
public:
    using FlockExoticExtension::FlockExoticExtension;
};
