#pragma once

#include "DevServer/Arena/Arena.h"

namespace DevServer
{
/// A shell in flight.
struct Arena::FlyingShell
{
    std::int32_t id = 0;
    EntityID shooter = 0;
    const Shot* shot = nullptr;
    std::uint8_t effectsIndex = 0;
    NQ::Vector3 position;
    NQ::Vector3 velocity;
    float gravity = 0.f;
    float travelled = 0.f; ///< metres
    float timeLeft = 0.f;  ///< until it falls out of the battle
};
} // namespace DevServer
