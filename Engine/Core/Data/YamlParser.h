#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Data/YamlNode.h"
#include "Engine/Core/Files/FilePath.h"

namespace Pelma
{
/// A parsed YAML or JSON document, which owns its nodes.
class YamlParser final : public BaseObject
{
public:
    /// Null when the file is missing (quietly) or malformed (with a line in the log).
    static RefPtr<YamlParser> Create(const FilePath& path);
    static RefPtr<YamlParser> CreateAndParseString(std::string_view text);

    /// The root by value, and an absent node on any failure: `YamlParser::Load(path)["key"].AsInt32()`.
    /// With `error`, a malformed file is described there as "LINE: PROBLEM" in place of the log.
    static YamlNode Load(const FilePath& path, String* error = nullptr);
    static YamlNode Parse(std::string_view text);

    /// Null for an empty document.
    const YamlNode* GetRootNode() const { return root ? &root : nullptr; }

private:
    explicit YamlParser(YamlNode root);

    YamlNode root;
};
} // namespace Pelma
