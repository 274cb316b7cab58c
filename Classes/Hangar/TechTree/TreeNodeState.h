#pragma once

#include <cstdint>

/// The state bits of a research tree's node, shared by vehicle and module nodes.
namespace TreeNodeState
{
constexpr uint32_t LOCKED = 0x1;
constexpr uint32_t NEXT_TO_UNLOCK = 0x2;
constexpr uint32_t UNLOCKED = 0x4;
constexpr uint32_t ENOUGH_XP = 0x8;
constexpr uint32_t ENOUGH_MONEY = 0x10;
constexpr uint32_t IN_INVENTORY = 0x20;
constexpr uint32_t ELITE = 0x80;
constexpr uint32_t PREMIUM = 0x100;
constexpr uint32_t SELECTED = 0x200;
// Module nodes only.
constexpr uint32_t DEFAULT_MODULE = 0x400;
constexpr uint32_t INSTALLED = 0x800;
constexpr uint32_t REACHABLE = 0x4000;
} // namespace TreeNodeState
