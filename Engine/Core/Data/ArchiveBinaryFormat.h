#pragma once

namespace Pelma
{
class File;
class KeyedArchive;
class VariantType;

/// The bytes behind `KeyedArchive::Save` and `VariantType::Write`. All numbers are little-endian.
///
///     archive:  "PKA1", entries
///     entries:  uint32 count, then for each a text (the key) and a value
///     value:    the type byte, then a number, floats, a text or entries
///     text:     uint32 count, then the bytes (4 a character in a wide text)
namespace ArchiveBinaryFormat
{
/// Bounds the recursion on damaged files, and on an archive that holds itself.
constexpr int kMaxDepth = 64;

bool WriteArchive(File& file, const KeyedArchive& archive);
bool ReadArchive(File& file, KeyedArchive& archive);
bool WriteValue(File& file, const VariantType& value);
bool ReadValue(File& file, VariantType& value);
} // namespace ArchiveBinaryFormat
} // namespace Pelma
