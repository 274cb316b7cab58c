/*
 * Reads layout files into a table shared by the whole process and resolves names across them. Load
 * parses a file, sorts its entries into sections, loads its imports and the theme in the same way,
 * and enters the document only once its scope is complete. The scope is a flat list, so a lookup
 * walks it without following imports again. Documents are compared by pointer, which works because
 * the table hands out one object per native path.
 */
#include "Engine/UI/Layout/LayoutDocument.h"

#include "Engine/Core/Base/ContentProblems.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/UI/Layout/LayoutNode.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

namespace Pelma
{
namespace
{
constexpr char kThemePath[] = "~res:/UI/Theme.yaml";

/// By native path, since downloaded content may come to lie over a resource. The mutex is never held while reading.
std::map<std::string, std::unique_ptr<const LayoutDocument>> documents;
std::mutex documentsMutex;
} // namespace

const LayoutDocument* LayoutDocument::Load(const FilePath& path)
{
    return Load(path, {});
}

const LayoutDocument* LayoutDocument::LoadTheme()
{
    return Load(kThemePath);
}

// `importers` is the chain of files being read, copied for each call so that siblings stay out of
// it: when A imports B and C, which both import D, C finds D in the table instead of taking it for
// a cycle.
const LayoutDocument* LayoutDocument::Load(const FilePath& path, std::vector<FilePath> importers)
{
    const std::string nativePath = path.GetAbsolutePathname();
    {
        // Released before parsing, because reading imports calls Load again and one thread cannot
        // lock a std::mutex twice.
        const std::lock_guard lock(documentsMutex);
        if (const auto known = documents.find(nativePath); known != documents.end())
        {
            return known->second.get();
        }
    }

    std::string error;
    YamlNode root = YamlParser::Load(path, &error);
    if (!root.IsMap())
    {
        const std::string reason = !error.empty() ? ":" + error : path.Exists() ? ": expected a map of controls" : "";
        ContentProblems::Report("layout", path.GetStringValue() + reason);
        return nullptr;
    }

    std::unique_ptr<LayoutDocument> document(new LayoutDocument(path, std::move(root)));
    importers.push_back(path);
    document->ReadSections(importers);

    // Another thread may have read the same file meanwhile. try_emplace then keeps the first
    // document, this copy is destroyed, and both callers get the same pointer.
    const std::lock_guard lock(documentsMutex);
    return documents.try_emplace(nativePath, std::move(document)).first->second.get();
}

LayoutDocument::LayoutDocument(const FilePath& path, YamlNode root)
    : path(path)
    , root(std::move(root))
    , scope{this}
{
}

void LayoutDocument::ReadSections(const std::vector<FilePath>& importers)
{
    const auto isBeingRead = [&](const FilePath& file) {
        return std::find(importers.begin(), importers.end(), file) != importers.end();
    };

    for (const LayoutValue& entry : LayoutValue(*this, root).AsMap())
    {
        if (LayoutNode::IsControlKey(entry.GetKey()))
        {
            controls.push_back(entry);
        }
        else if (entry.GetKey() == "prototypes")
        {
            prototypes = entry.AsMap();
        }
        else if (entry.GetKey() == "colors")
        {
            colors = entry.AsMap();
        }
        else if (entry.GetKey() == "fonts")
        {
            fonts = entry.AsMap();
        }
        else if (entry.GetKey() == "import" && entry.GetNode().IsArray())
        {
            for (const YamlNode& name : entry.GetNode())
            {
                // "Buttons.yaml" becomes "~res:/Buttons.yaml"; a name that begins with '~' is
                // taken as it is.
                const FilePath file(name.AsString().starts_with('~') ? name.AsString() : "~res:/" + name.AsString());
                const LayoutDocument* imported = isBeingRead(file) ? nullptr : Load(file, importers);
                imported ? AddToScope(imported) : entry.Report("cannot import " + name.AsString());
            }
        }
        else
        {
            entry.Report("expected \"name (Type)\", prototypes, colors, fonts or a list to import");
        }
    }

    // FindPrototype hands these entries to LayoutNode::Describe, which cuts the type out of the
    // key and needs this form to do so.
    std::erase_if(prototypes, [](const LayoutValue& entry) {
        const bool malformed = !LayoutNode::IsControlKey(entry.GetKey());
        if (malformed)
        {
            entry.Report("expected \"Name (Type)\"");
        }
        return malformed;
    });

    // The theme comes last, although every import has brought it along.
    if (const LayoutDocument* theme = isBeingRead(kThemePath) ? nullptr : LoadTheme())
    {
        // With imports B and C the scope may stand as this, B, theme, C. Removing the theme and
        // adding it again gives this, B, C, theme, so names in C win over the theme's.
        std::erase(scope, theme);
        AddToScope(theme);
    }
}

void LayoutDocument::AddToScope(const LayoutDocument* document)
{
    for (const LayoutDocument* reachable : document->scope)
    {
        if (std::find(scope.begin(), scope.end(), reachable) == scope.end())
        {
            scope.push_back(reachable);
        }
    }
}

// Prototypes of the whole scope come before any control, so a theme prototype wins over a control
// of the same name in this file.
std::optional<LayoutValue> LayoutDocument::FindPrototype(std::string_view name,
                                                         std::span<const YamlNode* const> excluded) const
{
    const std::optional<LayoutValue> prototype = Find(&LayoutDocument::prototypes, name, excluded);
    return prototype ? prototype : Find(&LayoutDocument::controls, name, excluded);
}

std::optional<LayoutValue> LayoutDocument::FindColor(std::string_view name) const
{
    return Find(&LayoutDocument::colors, name);
}

std::optional<LayoutValue> LayoutDocument::FindFont(std::string_view name) const
{
    return Find(&LayoutDocument::fonts, name);
}

// The first match in scope order wins. `excluded` is compared by node address, so another entry of
// the same name can still be found.
std::optional<LayoutValue> LayoutDocument::Find(Section section, std::string_view name,
                                                std::span<const YamlNode* const> excluded) const
{
    for (const LayoutDocument* document : scope)
    {
        for (const LayoutValue& entry : document->*section)
        {
            if (LayoutNode::GetControlName(entry.GetKey()) == name &&
                std::find(excluded.begin(), excluded.end(), &entry.GetNode()) == excluded.end())
            {
                return entry;
            }
        }
    }
    return std::nullopt;
}
} // namespace Pelma
