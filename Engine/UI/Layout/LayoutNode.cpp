/*
 * Flattens a layout entry and its chain of prototypes into one node. Describe starts from the
 * prototype that the type names, or from a bare class name, and ReadBody then lays the entry's own
 * body over it. Overriding properties are appended, not replaced, which is why Find searches from
 * the back.
 */
#include "Engine/UI/Layout/LayoutNode.h"

#include "Engine/UI/Layout/LayoutDocument.h"

#include <algorithm>

namespace Pelma
{
namespace
{
constexpr std::string_view kTypeOpening = " (";
} // namespace

bool LayoutNode::IsControlKey(std::string_view key)
{
    return key.ends_with(')') && key.find(kTypeOpening) != std::string_view::npos;
}

// Splits at the last " (", so "Title (old) (Label)" gives "Title (old)". A key without one, such
// as a plain colour name, comes back whole.
std::string_view LayoutNode::GetControlName(std::string_view key)
{
    return key.substr(0, key.rfind(kTypeOpening));
}

LayoutNode LayoutNode::Describe(const LayoutValue& entry)
{
    Ancestry ancestry;
    return Describe(entry, ancestry);
}

LayoutNode LayoutNode::DescribeChanges(const LayoutValue& entry)
{
    Ancestry ancestry;
    LayoutNode node(entry);
    node.ReadBody(entry, ancestry);
    return node;
}

LayoutNode LayoutNode::Describe(const LayoutValue& entry, Ancestry& ancestry)
{
    const std::string_view controlName = GetControlName(entry.GetKey());
    std::string_view type = std::string_view(entry.GetKey()).substr(controlName.size() + kTypeOpening.size());
    type.remove_suffix(1);

    // Pushed before the lookup, so "Button (Button)" skips itself and can extend a Button of an
    // import or the theme. This also ends cycles of prototypes.
    ancestry.push_back(&entry.GetNode());
    LayoutNode node(entry);
    if (const std::optional<LayoutValue> prototype = entry.GetDocument().FindPrototype(type, ancestry))
    {
        node = Describe(*prototype, ancestry);
        node.origin = entry;
    }
    else
    {
        node.className = type;
    }
    // Replaces the name copied from the prototype, while its class name stays. A "name" entry in
    // the body still overrides this.
    node.name = controlName;
    node.ReadBody(entry, ancestry);
    ancestry.pop_back();
    return node;
}

void LayoutNode::ReadBody(const LayoutValue& body, Ancestry& ancestry)
{
    for (const LayoutValue& entry : body.AsMap())
    {
        const std::string_view key = entry.GetKey();
        if (key.starts_with('/'))
        {
            // Reaches only children known by now: the prototypes' and those read earlier in this
            // body.
            if (!ChangeDescendant(key.substr(1), entry, ancestry))
            {
                patches.push_back(entry);
            }
        }
        else if (IsControlKey(key))
        {
            children.push_back(Describe(entry, ancestry));
        }
        else if (key == "class")
        {
            className = entry.AsString();
        }
        else if (key == "name")
        {
            name = entry.AsString();
        }
        else
        {
            properties.push_back(entry);
        }
    }
}

// For "panel/ok" the child "panel" is asked to change "ok". A miss at any depth returns false to
// ReadBody, which keeps the entry with its full path.
bool LayoutNode::ChangeDescendant(std::string_view path, const LayoutValue& changes, Ancestry& ancestry)
{
    const std::size_t slash = path.find('/');
    const auto child = std::find_if(children.begin(), children.end(),
                                    [&](const LayoutNode& node) { return node.name == path.substr(0, slash); });
    if (child == children.end())
    {
        return false;
    }
    if (slash != std::string_view::npos)
    {
        return child->ChangeDescendant(path.substr(slash + 1), changes, ancestry);
    }

    if (changes.Is("remove"))
    {
        children.erase(child);
    }
    else
    {
        child->ReadBody(changes, ancestry);
    }
    return true;
}

const LayoutValue* LayoutNode::Find(std::string_view key) const
{
    const auto found = std::find_if(properties.rbegin(), properties.rend(),
                                    [&](const LayoutValue& property) { return property.GetKey() == key; });
    if (found == properties.rend())
    {
        return nullptr;
    }
    // Only a key that was found is noted.
    askedKeys.emplace_back(key);
    return &*found;
}

bool LayoutNode::WasAskedFor(std::string_view key) const
{
    return std::find(askedKeys.begin(), askedKeys.end(), key) != askedKeys.end();
}
} // namespace Pelma
