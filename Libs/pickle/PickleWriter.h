#pragma once

#include "Libs/pickle/Val.h"

// Writes pickle protocol 2, with its header. Strings go as Python 2 byte strings and numeric arrays as lists.
namespace OC
{

std::string Dumps(const Val& value);

size_t P2TopLevelBytesToDumpVal(const Val& value);

/// Fills a buffer of P2TopLevelBytesToDumpVal bytes and returns its end.
char* P2TopLevelDumpVal(const Val& value, char* buffer);

} // namespace OC
