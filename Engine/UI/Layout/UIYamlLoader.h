#pragma once

#include "Engine/UI/UIControl.h"

#include <string_view>

namespace Pelma
{
class LayoutNode;

/// Turns layout files into controls. Docs/Layouts.md describes the syntax.
class UIYamlLoader
{
public:
    /// Adds the file's top-level controls to `root` and aligns them to it.
    /// False, and a content problem, when the file is missing or is no layout.
    static bool Load(UIControl* root, const FilePath& path);

    /// A fresh control from one of the theme's prototypes, for interface that is built in code; null when unknown.
    static RefPtr<UIControl> CreateFromTheme(std::string_view prototype);
    /// One of the theme's named colours. An unknown name is a content problem and gives magenta.
    static Color GetThemeColor(std::string_view name);

    template <class T>
    static RefPtr<T> CreateFromTheme(std::string_view prototype)
    {
        return RefPtr<T>(dynamic_cast<T*>(CreateFromTheme(prototype).Get()));
    }

    /// Builds the control that a node describes, with its children, and adds it to `parent` if there is one.
    RefPtr<UIControl> CreateControl(const LayoutNode& node, UIControl* parent);

private:
    void ApplyKeys(UIControl& control, const LayoutNode& node);
    void CreateChildren(UIControl& control, const LayoutNode& node);
};
} // namespace Pelma
