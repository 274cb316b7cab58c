#pragma once

#include "Engine/Core/Base/Logger.h"

/// "~doc:/loglevel", by which a player's game can be made to log more: one 32-bit integer, little-endian.
namespace LogLevelFile
{
/// Errors only, without the file.
Pelma::Logger::eLogLevel Read();

// TODO(SettingsDialog): hold a CheatManager with CHEAT_DEBUG_LOG and CHEAT_FRAMEWORK_LOG (6 seconds, sequences in
// cheats.yaml). One that turns active calls Write with its level and sets the logger's; one that turns inactive,
// Delete.
void Write(Pelma::Logger::eLogLevel level);
void Delete();
} // namespace LogLevelFile
