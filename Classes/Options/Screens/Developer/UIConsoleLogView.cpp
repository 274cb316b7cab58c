/*
 * Extends a list so that it can jump to its end on request. Update refreshes pending rows, serves
 * the request once by clearing its flag, and then runs the base update with the new position.
 */
#include "Classes/Options/Screens/Developer/UIConsoleLogView.h"

#include "Engine/Core/Base/ObjectRegistrator.h"

#include <utility>

using namespace Pelma;

UIConsoleLogView::UIConsoleLogView(const Rect& rect, eListOrientation orientation)
    : UIList(rect, orientation)
{
}

void UIConsoleLogView::Update(float timeElapsed)
{
    // Rows appended this frame must be measured before the end can be found.
    if (IsRefreshPending())
    {
        FullRefresh();
    }
    if (std::exchange(scrollToEnd, false))
    {
        const float content = GetContentSize();
        const float view = GetViewSize();
        if (content >= view)
        {
            // Content of 500 in a view of 200 scrolls to 300; content shorter than the view stays
            // put.
            SetScrollPosition(content - view);
        }
    }
    UIList::Update(timeElapsed);
}

RefPtr<UIConsoleLogView> CreateUIConsoleLogView()
{
    return MakeRef<UIConsoleLogView>();
}

[[maybe_unused]] static const ObjectRegistrator consoleLogViewRegistrator(
    "UIConsoleLogView", []() -> RefPtr<BaseObject> { return CreateUIConsoleLogView(); }, typeid(UIConsoleLogView));
