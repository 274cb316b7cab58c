#pragma once

#include "Engine/Core/Data/YamlNode.h"
#include "Engine/Core/Files/FilePath.h"

#include <optional>

namespace Pelma
{
/// Writes nodes as YAML, keys in the order they were added. Fails on text that is not UTF-8.
class YamlEmitter
{
public:
    static std::optional<String> ToString(const YamlNode& root);
    /// Atomic.
    static bool SaveToYamlFile(const FilePath& path, const YamlNode& root);
};
} // namespace Pelma
