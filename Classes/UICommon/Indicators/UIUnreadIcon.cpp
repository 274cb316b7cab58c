/*
 * Turns a count into the badge's text and lets that text decide whether anything is drawn.
 */
#include "Classes/UICommon/Indicators/UIUnreadIcon.h"

#include "Engine/Core/Base/ObjectRegistrator.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UIUnreadIcon);

namespace
{
constexpr int kLargestShownCount = 99;
} // namespace

constexpr Color UIUnreadIcon::GREEN_COLOR{0.5804f, 0.7686f, 0.0039f, 1};
constexpr Color UIUnreadIcon::RED_COLOR{0.7686f, 0.0235f, 0.0431f, 1};
constexpr Color UIUnreadIcon::SQUAD_UNREAD_ICON_COLOR = GREEN_COLOR;
constexpr Color UIUnreadIcon::NEWS_UNREAD_ICON_COLOR = RED_COLOR;

UIUnreadIcon::UIUnreadIcon(const Rect& rect, bool rectInAbsoluteCoordinates)
    : UIStaticText(rect)
{
    // The base constructor got only the rectangle, so the position is set again with the flag
    // applied.
    UIControl::SetPosition(rect.GetPosition(), rectInAbsoluteCoordinates);
    SetIconColor(RED_COLOR);
}

void UIUnreadIcon::SetCount(int newCount)
{
    // The initial -1 makes a first count of 0 differ too, so the text is set.
    if (std::exchange(count, newCount) != newCount)
    {
        // 99 is shown as it is, 100 as "99+".
        SetText(count == 0 ? L"" : (count > kLargestShownCount ? L"99+" : std::to_wstring(count)));
    }
}

void UIUnreadIcon::Draw(const UIGeometricData& geometry)
{
    if (!GetText().empty())
    {
        UIStaticText::Draw(geometry);
    }
}
