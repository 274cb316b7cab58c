/*
 * Fits the last child to the drawn width of the text after loading and again at each update, so
 * that it follows a changed text.
 */
#include "Classes/UICommon/Labels/UIStaticTextStriked.h"

#include "Engine/Core/Base/ObjectRegistrator.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UIStaticTextStriked);

namespace
{
/// How far the line reaches beyond either end of the text.
constexpr float kOverhang = 2;
} // namespace

void UIStaticTextStriked::Update(float)
{
    FitLineToText();
}

void UIStaticTextStriked::LoadFromYamlNodeCompleted()
{
    FitLineToText();
}

void UIStaticTextStriked::FitLineToText()
{
    if (GetChildren().empty())
    {
        return;
    }

    UIControl& line = *GetChildren().back();
    const int align = GetTextAlign();
    const float drawn = GetTextSize().x;
    float x = 0;
    if (align & (ALIGN_LEFT | ALIGN_RIGHT | ALIGN_HCENTER))
    {
        // The share of the free room that lies before the text: 100 wide with 60 drawn leaves 20
        // before a centred one.
        const float shareBefore = align & ALIGN_LEFT ? 0.0f : (align & ALIGN_RIGHT ? 1.0f : 0.5f);
        x = (GetSize().x - drawn) * shareBefore - kOverhang - line.GetPivotPoint().x;
    }

    line.SetPosition({x, line.GetPosition().y});
    // A text 60 wide gets a line of 64; an unchanged width skips the resize.
    if (const float width = drawn + 2 * kOverhang; width != line.GetSize().x)
    {
        line.SetSize({width, line.GetSize().y});
    }
}
