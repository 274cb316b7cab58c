#pragma once

#include "Engine/Core/Data/YamlNode.h"

namespace Pelma
{
class KeyedArchive;

/// The typed YAML form of a `KeyedArchive`.
namespace ArchiveYamlFormat
{
/// Logs the first entry that is wrong.
bool Read(const YamlNode& root, KeyedArchive& archive);
/// An absent node when the archive is nested too deeply or holds a value of no type.
YamlNode Write(const KeyedArchive& archive, int depth = 0);
} // namespace ArchiveYamlFormat
} // namespace Pelma
