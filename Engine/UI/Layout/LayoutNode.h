#pragma once

#include "Engine/UI/Layout/LayoutValue.h"

#include <string>
#include <string_view>
#include <vector>

namespace Pelma
{
/// The description of one control in a layout, with what it takes from its prototypes.
class LayoutNode
{
public:
    /// The control that an entry "name (Type): {...}" describes.
    static LayoutNode Describe(const LayoutValue& entry);
    /// The changes that an entry "/path: {...}" makes to a control that exists already.
    static LayoutNode DescribeChanges(const LayoutValue& entry);
    /// Whether a key has the form "name (Type)".
    static bool IsControlKey(std::string_view key);
    /// The name in such a key.
    static std::string_view GetControlName(std::string_view key);

    const LayoutValue& GetOrigin() const { return origin; }
    const std::string& GetName() const { return name; }
    const std::string& GetClassName() const { return className; }
    /// The prototypes' first, so that later ones override earlier ones.
    const std::vector<LayoutValue>& GetProperties() const { return properties; }
    const std::vector<LayoutNode>& GetChildren() const { return children; }
    /// The "/path" entries for descendants that no layout describes, because a class makes them itself.
    const std::vector<LayoutValue>& GetPatches() const { return patches; }

    /// The value that holds for a key; null when there is none. A key that is asked for is no longer an unknown one.
    const LayoutValue* Find(std::string_view key) const;
    bool WasAskedFor(std::string_view key) const;

private:
    /// The entries being described, outermost first. None of them can serve as a prototype meanwhile.
    using Ancestry = std::vector<const YamlNode*>;

    explicit LayoutNode(const LayoutValue& origin)
        : origin(origin)
    {
    }

    static LayoutNode Describe(const LayoutValue& entry, Ancestry& ancestry);
    void ReadBody(const LayoutValue& body, Ancestry& ancestry);
    bool ChangeDescendant(std::string_view path, const LayoutValue& changes, Ancestry& ancestry);

    LayoutValue origin;
    std::string name;
    std::string className;
    std::vector<LayoutValue> properties;
    std::vector<LayoutNode> children;
    std::vector<LayoutValue> patches;
    mutable std::vector<std::string> askedKeys;
};
} // namespace Pelma
