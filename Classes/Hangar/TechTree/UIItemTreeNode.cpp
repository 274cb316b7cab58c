/*
 * Holds the state common to tree nodes and delays the redraw. SetNodeState only marks the node as
 * stale, and ApplyNodeState calls the virtual RefreshState once, which a derived node fills in.
 * The static helpers are there for such overrides to fade and colour their controls.
 */
#include "Classes/Hangar/TechTree/UIItemTreeNode.h"

#include "Classes/Hangar/TechTree/UITechTreeArrowObject.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControlBackground.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UIItemTreeNode);

const Color UIItemTreeNode::AvalableTextColor(1, 1, 1, 1);
const Color UIItemTreeNode::UnavalableTextColor(0.61f, 0.61f, 0.61f, 1);

UIItemTreeNode::UIItemTreeNode(const Rect& rect)
    : UIButton(rect)
{
}

UIItemTreeNode::~UIItemTreeNode() = default;

RefPtr<UIControl> UIItemTreeNode::CreateBlank() const
{
    return MakeRef<UIItemTreeNode>();
}

void UIItemTreeNode::SetNodeState(uint32_t state)
{
    if (state != nodeState)
    {
        nodeState = state;
        // Reached only on a real change, so setting the same bits again costs no redraw.
        applied = false;
    }
}

void UIItemTreeNode::ApplyNodeState()
{
    if (!applied)
    {
        RefreshState();
        applied = true;
    }
}

void UIItemTreeNode::SetArrow(UITechTreeArrowObject* newArrow)
{
    arrow = RefPtr<UITechTreeArrowObject>(newArrow);
}

void UIItemTreeNode::SetAlphaForControl(UIControl* control, float alpha)
{
    if (control)
    {
        Color color = control->GetBackground()->GetColor();
        color.a = alpha;
        control->GetBackground()->SetColor(color);
    }
}

void UIItemTreeNode::SetTextColorForControl(UIStaticText* control, const Color& color)
{
    if (control)
    {
        control->SetTextColor(color);
    }
}

// The arrow is kept. Clearing the flag forces a redraw even if the next state is 0 again, which
// SetNodeState would see as no change.
void UIItemTreeNode::ClearData()
{
    nodeState = 0;
    item = ItemCompactDescr::INVALID_VALUE;
    applied = false;
}

void UIItemTreeNode::CopyDataFrom(UIControl* source)
{
    UIButton::CopyDataFrom(source);
    if (const auto* node = dynamic_cast<const UIItemTreeNode*>(source))
    {
        item = node->item;
        nodeState = node->nodeState;
        // Both nodes now refer to one arrow object, so a fill type set through either shows on
        // both.
        arrow = node->arrow;
        applied = false;
    }
}
