#pragma once

#include "Engine/Core/Base/Logger.h"

/// "~doc:/loglevel", by which a player's game can be made to log more: one 32-bit integer, little-endian.
namespace LogLevelFile
{
/// Errors only, without the file.
Pelma::Logger::eLogLevel Read();

// The settings dialog writes and deletes it from two hidden tap sequences of its general page.
void Write(Pelma::Logger::eLogLevel level);
void Delete();
} // namespace LogLevelFile
