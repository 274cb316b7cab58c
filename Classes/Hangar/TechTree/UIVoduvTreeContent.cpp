/*
 * Keeps the arrow objects in a list of its own, apart from the child controls, and draws them in
 * the order they were added. Whether an arrow shows is decided by its fill type at each draw.
 */
#include "Classes/Hangar/TechTree/UIVoduvTreeContent.h"

#include "Classes/Hangar/TechTree/UITechTreeArrowObject.h"
#include "Engine/Core/Base/ObjectRegistrator.h"

#include <algorithm>

using namespace Pelma;

PELMA_REGISTER_CLASS(UIVoduvTreeContent);

UIVoduvTreeContent::UIVoduvTreeContent(const Rect& rect)
    : UIControl(rect)
{
}

UIVoduvTreeContent::~UIVoduvTreeContent() = default;

RefPtr<UIControl> UIVoduvTreeContent::CreateBlank() const
{
    return MakeRef<UIVoduvTreeContent>();
}

void UIVoduvTreeContent::AddArrow(UITechTreeArrowObject* arrow)
{
    // Must not be null, since drawing uses every entry unchecked.
    arrows.emplace_back(arrow);
}

void UIVoduvTreeContent::RemoveAllArrows()
{
    arrows.clear();
}

void UIVoduvTreeContent::DrawAfterChilds(const UIGeometricData& geometry)
{
    for (const RefPtr<UITechTreeArrowObject>& arrow : arrows)
    {
        arrow->Draw(geometry);
    }
}

Rect UIVoduvTreeContent::CalcSelfRect() const
{
    // Starting from zero keeps the origin inside: one child at x 50, 100 wide, gives a width of
    // 150, not 100.
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    for (const RefPtr<UIControl>& child : GetChildren())
    {
        const Rect rect = child->GetRect();
        left = std::min(left, rect.x);
        top = std::min(top, rect.y);
        right = std::max(right, rect.x + rect.dx);
        bottom = std::max(bottom, rect.y + rect.dy);
    }
    return {left, top, right - left, bottom - top};
}
