/*
 * Spreads the children again whenever the size is set, and once after loading.
 */
#include "Classes/UICommon/Layout/UIHorizontalAlign.h"

#include "Engine/Core/Base/ObjectRegistrator.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UIHorizontalAlign);

void UIHorizontalAlign::SetSize(const Vector2& newSize)
{
    UIControl::SetSize(newSize);
    SpreadChildren();
}

void UIHorizontalAlign::LoadFromYamlNodeCompleted()
{
    SpreadChildren();
}

void UIHorizontalAlign::SpreadChildren()
{
    float freeWidth = GetSize().x;
    for (const RefPtr<UIControl>& child : GetChildren())
    {
        freeWidth -= child->GetSize().x;
    }

    // There is one gap more than there are children: 110 wide with children of 20 and 30 gives
    // gaps of 20 and places 20 and 60. If the children are too wide together, the gap turns
    // negative.
    const float gap = freeWidth / static_cast<float>(GetChildren().size() + 1);
    float x = gap;
    for (const RefPtr<UIControl>& child : GetChildren())
    {
        child->SetPosition({x, child->GetPosition().y});
        x += child->GetSize().x + gap;
    }
}
