#pragma once

namespace DevServer
{
class Shop;
struct Command;
struct PlayerState;

/// Carries out a command that changes nothing but the player's state. Throws `Refusal`, also for an unknown command.
void ApplyCommand(const Command& command, PlayerState& state, const Shop& shop);
} // namespace DevServer
