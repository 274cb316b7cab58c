#pragma once

#include "Engine/Core/Data/YamlNode.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/UI/Layout/LayoutValue.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Pelma
{
/// A parsed layout file, which knows the names that may be used in it: its own, its imports' and the theme's.
/// A file is read once and kept for the life of the program.
class LayoutDocument
{
public:
    /// Null, and a content problem, when the file is missing or is no layout.
    static const LayoutDocument* Load(const FilePath& path);
    static const LayoutDocument* LoadTheme();

    const FilePath& GetPath() const { return path; }
    /// The entries of the top-level controls.
    const std::vector<LayoutValue>& GetControls() const { return controls; }

    /// A prototype or else a top-level control, but none of the `excluded` entries.
    std::optional<LayoutValue> FindPrototype(std::string_view name, std::span<const YamlNode* const> excluded) const;
    std::optional<LayoutValue> FindColor(std::string_view name) const;
    std::optional<LayoutValue> FindFont(std::string_view name) const;

private:
    using Section = std::vector<LayoutValue> LayoutDocument::*;

    static const LayoutDocument* Load(const FilePath& path, std::vector<FilePath> importers);

    LayoutDocument(const FilePath& path, YamlNode root);
    void ReadSections(const std::vector<FilePath>& importers);
    void AddToScope(const LayoutDocument* document);
    std::optional<LayoutValue> Find(Section section, std::string_view name,
                                    std::span<const YamlNode* const> excluded = {}) const;

    FilePath path;
    YamlNode root;
    std::vector<const LayoutDocument*> scope; ///< In search order; this document is the first.
    std::vector<LayoutValue> controls;
    std::vector<LayoutValue> prototypes;
    std::vector<LayoutValue> colors;
    std::vector<LayoutValue> fonts;
};
} // namespace Pelma
