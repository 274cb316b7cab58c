#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// What the definitions need from the rest of the game. The development server reads the same definitions without a
/// sound system or a shop, so each hook may be empty; its answer is then 0.
struct ItemHooks
{
    static ItemHooks& Get();

    /// The id of a sound that the sound system knows by name, or 0. Install both before `Items::Init`.
    std::function<uint32_t(const std::string& name)> findSound;
    /// Registers a sound event and returns its id.
    std::function<uint32_t(const std::string& event)> addSound;

    /// The crew experience that raises a skill from this level in the current account's shop, or 0.
    std::function<int32_t(int32_t level)> skillCost;
};
