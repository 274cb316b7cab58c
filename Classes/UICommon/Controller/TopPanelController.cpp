/*
 * Swaps what the two header areas show by emptying an area, adding one control and laying the area
 * out again. The parts are looked up once, in the constructor, and held from then on. That is why
 * the label survives being removed for a custom control, and `SetTitle` can put it back.
 */
#include "Classes/UICommon/Controller/TopPanelController.h"

using namespace Pelma;

namespace
{
/// Null leaves the area empty.
void ShowOnly(UIControl* area, const RefPtr<UIControl>& content)
{
    if (area)
    {
        area->RemoveAllControls();
        area->AddControl(content);
        area->UpdateChildrenLayout();
    }
}
} // namespace

// Members are initialized in the order the class declares them, so `leftContent` is set before
// `label` is looked up in it. The header itself must not be null.
TopPanelController::TopPanelController(UIControl* headerControl)
    : leftContent(headerControl->FindByName("leftContent"))
    , rightContent(headerControl->FindByName("rightContent"))
    , label(leftContent ? leftContent->FindByName<UIStaticText>("label") : nullptr)
    , menuButton(headerControl->FindByName("menuButton"))
{
}

void TopPanelController::SetTitle(const std::wstring& text)
{
    // Runs without a label too, and then just clears a custom control away.
    ShowOnly(leftContent.Get(), label);
    if (label)
    {
        label->SetText(text);
    }
}

void TopPanelController::SwitchLeftContentToCustomControl(UIControl* control)
{
    ShowOnly(leftContent.Get(), control);
}

void TopPanelController::SwitchRightContentToCustomControl(UIControl* control)
{
    ShowOnly(rightContent.Get(), control);
}

void TopPanelController::HideRightContent()
{
    ShowOnly(rightContent.Get(), nullptr);
}

void TopPanelController::SetMainMenuIconFrame(int frame)
{
    if (UIControl* icon = menuButton ? menuButton->FindByName("icon") : nullptr)
    {
        icon->SetSpriteFrame(frame);
    }
}
