/*
 * Builds control trees from layout documents and looks up prototypes and colours in the theme.
 * CreateControl makes one control, applies its keys, gives it its size and then runs
 * CreateChildren, which calls CreateControl again for each child and ApplyKeys for each patch to a
 * descendant. Bad content is reported and then skipped or replaced, so the rest of a layout still
 * loads. The loader object holds no data of its own and is handed to LoadFromYamlNode of the
 * control being built.
 */
#include "Engine/UI/Layout/UIYamlLoader.h"

#include "Engine/Core/Base/ContentProblems.h"
#include "Engine/Core/Base/ObjectFactory.h"
#include "Engine/UI/Layout/LayoutDocument.h"
#include "Engine/UI/Layout/LayoutNode.h"
#include "Engine/UI/Layout/LayoutProperties.h"
#include "Engine/UI/UIControlSystem.h"

namespace Pelma
{
namespace
{
constexpr std::string_view kFadeChildrenKey = "fadeChildren";

/// Gives a control that has no parent yet the place it would have in one of this size.
void AlignInStandIn(UIControl& control, const Vector2& parentSize)
{
    const RefPtr<UIControl> standIn = MakeRef<UIControl>(Rect({}, parentSize));
    standIn->AddControl(&control);
    standIn->RemoveControl(&control);
}

/// The centre of a control that its anchors stretch is known only once they have been applied.
void CentrePivotIfAsked(UIControl& control, const LayoutNode& node)
{
    if (const LayoutValue* pivot = node.Find("pivot"); pivot && pivot->Is("center"))
    {
        // The corner is read first, because centring the pivot must not move the control. With
        // corner (10, 20) and size (100, 40) the pivot becomes (50, 20) and the position (60, 40).
        const Vector2 corner = control.GetRect().GetPosition();
        control.SetPivotPoint(control.GetSize() / 2);
        control.SetPosition(corner + control.GetPivotPoint());
    }
}
} // namespace

bool UIYamlLoader::Load(UIControl* root, const FilePath& path)
{
    const LayoutDocument* document = LayoutDocument::Load(path);
    if (!document)
    {
        return false;
    }

    UIYamlLoader loader;
    for (const LayoutValue& entry : document->GetControls())
    {
        loader.CreateControl(LayoutNode::Describe(entry), root);
    }
    // Problems in single controls are reported but do not change the result.
    return true;
}

RefPtr<UIControl> UIYamlLoader::CreateFromTheme(std::string_view prototype)
{
    const LayoutDocument* theme = LayoutDocument::LoadTheme();
    const std::optional<LayoutValue> entry = theme ? theme->FindPrototype(prototype, {}) : std::nullopt;
    if (!entry)
    {
        ContentProblems::Report("prototype", prototype);
        return nullptr;
    }
    return UIYamlLoader().CreateControl(LayoutNode::Describe(*entry), nullptr);
}

Color UIYamlLoader::GetThemeColor(std::string_view name)
{
    const LayoutDocument* theme = LayoutDocument::LoadTheme();
    const std::optional<LayoutValue> color = theme ? theme->FindColor(name) : std::nullopt;
    if (!color)
    {
        ContentProblems::Report("colour", name);
        return LayoutValue::kWrongColor;
    }
    return color->AsColor();
}

RefPtr<UIControl> UIYamlLoader::CreateControl(const LayoutNode& node, UIControl* parent)
{
    RefPtr<UIControl> control = ObjectFactory::Create<UIControl>(node.GetClassName());
    if (!control)
    {
        // A plain control keeps the children, and the code that looks for them, alive.
        node.GetOrigin().Report("unknown prototype or class \"" + node.GetClassName() + '"');
        control = MakeRef<UIControl>();
    }
    ApplyKeys(*control, node);

    // Children are laid out in a control of its final size. But it must be complete before it appears.
    const bool attachNow = parent && !parent->IsInShownHierarchy();
    if (attachNow)
    {
        parent->AddControl(control);
    }
    else
    {
        // With no parent, the anchors are resolved against the virtual screen.
        AlignInStandIn(*control, parent ? parent->GetSize() : UIControlSystem::GetVirtualScreenRect().GetSize());
    }

    CentrePivotIfAsked(*control, node);
    CreateChildren(*control, node);
    control->LoadFromYamlNodeCompleted();
    if (parent && !attachNow)
    {
        parent->AddControl(control);
    }
    control->UpdateLayout();
    return control;
}

void UIYamlLoader::ApplyKeys(UIControl& control, const LayoutNode& node)
{
    if (!node.GetName().empty())
    {
        control.SetName(node.GetName());
    }

    // The keys left over here may still be ones that the control's own class reads, so the check
    // for unknown keys has to follow LoadFromYamlNode. The key for fading is exempt because
    // CreateChildren reads it later.
    const std::vector<const LayoutValue*> otherKeys = LayoutProperties::Apply(control, node);
    control.LoadFromYamlNode(node, *this);
    for (const LayoutValue* value : otherKeys)
    {
        if (value->GetKey() != kFadeChildrenKey && !node.WasAskedFor(value->GetKey()))
        {
            value->Report("unknown key");
        }
    }
}

void UIYamlLoader::CreateChildren(UIControl& control, const LayoutNode& node)
{
    // Children come before patches, so a patch can also reach a child that was made just now.
    for (const LayoutNode& child : node.GetChildren())
    {
        CreateControl(child, &control);
    }

    for (const LayoutValue& patch : node.GetPatches())
    {
        // The first character of the key marks a patch and is not part of the path.
        const RefPtr<UIControl> target = control.FindByPath(std::string_view(patch.GetKey()).substr(1));
        if (!target)
        {
            patch.Report("no such descendant");
        }
        else if (patch.Is("remove"))
        {
            target->RemoveFromParent();
        }
        else
        {
            const LayoutNode changes = LayoutNode::DescribeChanges(patch);
            ApplyKeys(*target, changes);
            target->UpdateLayout();
            // A patch can carry children and patches of its own, which are relative to its target.
            CreateChildren(*target, changes);
        }
    }

    // Fading comes last, so that it sees the children as added, patched and removed above.
    if (const LayoutValue* fade = node.Find(kFadeChildrenKey); fade && fade->AsBool())
    {
        LayoutProperties::FadeChildren(control);
    }
}
} // namespace Pelma
