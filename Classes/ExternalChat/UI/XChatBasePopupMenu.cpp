/*
 * Runs a drop-down whose open state is simply the visibility of its overlay; no second flag has to
 * be kept in step. The opening button toggles it, while a tap on the overlay or the back key leads
 * to Close. Show and Close turn the arrow, switch the overlay and finish with the OnVisible hook,
 * through which a derived menu learns of the change. PlaceButtons works apart from this and lays
 * out whatever buttons the derived menu hands in.
 */
#include "Classes/ExternalChat/UI/XChatBasePopupMenu.h"

#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Render/2D/SpriteDrawState.h"
#include "Engine/UI/UIControl.h"
#include "Engine/UI/UIControlBackground.h"

using namespace Pelma;

XChatBasePopupMenu::XChatBasePopupMenu(UIControl* root, const std::string& overlayName, const std::string& menuName,
                                       const std::string& buttonName)
    : root(root)
{
    const ControlBinder ui(root);
    overlay = ui.Get(overlayName);
    menu = ControlBinder(overlay.Get()).Get(menuName);
    openingButton = ui.Get(buttonName);
    dropArrow = ControlBinder(openingButton).Get("dropArrow");

    overlay->SetCustomSystemInput(
        {[this](UIControl* control, UIEvent* event) { return CustomSystemInput(control, event); }});
    showTap = Message(openingButton, [this] {
        UISounds::Instance()->PlayButtonOpen();
        OnShowPopupBtn();
    });
    closeTap = Message(overlay.Get(), [this] { OnCloseTap(); });
    openingButton->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, showTap);
    overlay->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, closeTap);
    dropArrow->GetBackground()->SetModification(0);
    // Hidden directly and not through Close: during construction a virtual call to OnVisible would
    // not reach the derived class.
    overlay->SetVisible(false);
}

XChatBasePopupMenu::~XChatBasePopupMenu()
{
    // The input handler and both messages capture `this`, so they must be detached before the
    // object goes; the controls may live on.
    overlay->SetCustomSystemInput({});
    overlay->RemoveEvent(UIControl::EVENT_TOUCH_UP_INSIDE, closeTap);
    openingButton->RemoveEvent(UIControl::EVENT_TOUCH_UP_INSIDE, showTap);
}

void XChatBasePopupMenu::Show()
{
    overlay->SetVisible(true);
    dropArrow->GetBackground()->SetModification(ESM_VFLIP);
    OnVisible(true);
}

void XChatBasePopupMenu::Close()
{
    dropArrow->GetBackground()->SetModification(0);
    overlay->SetVisible(false);
    OnVisible(false);
}

void XChatBasePopupMenu::Disable()
{
    enabled = false;
    dropArrow->SetVisible(false);
    // Runs even if the menu is already shut, so OnVisible(false) is reported in that case too.
    Close();
}

bool XChatBasePopupMenu::IsOpen() const
{
    return overlay->GetVisible();
}

void XChatBasePopupMenu::OnShowPopupBtn()
{
    if (!enabled)
    {
        return;
    }
    IsOpen() ? Close() : Show();
}

void XChatBasePopupMenu::OnCloseTap()
{
    UISounds::Instance()->PlayButtonClose();
    Close();
}

bool XChatBasePopupMenu::CustomSystemInput(UIControl* /*control*/, UIEvent* event)
{
    if (!IsBackKeyEvent(event))
    {
        return false;
    }
    UISounds::Instance()->PlayButtonClose();
    Close();
    return true;
}

void XChatBasePopupMenu::PlaceButtons(UIControl* const* buttons, int count, int separatorAfter)
{
    // With separatorAfter at -1, three buttons of height 50 give 2 * 4 + 2 * 24 + 3 * 50 = 206.
    // Their anchors are 24, 78 and 132, and the last ends at 182, which leaves the lower margin of
    // 24.
    const float height =
        static_cast<float>(count - 1) * kButtonGap + 2 * kMenuPadding + static_cast<float>(count) * buttonHeight;
    menu->SetSize({menu->GetSize().x, height});

    float y = kMenuPadding;
    for (int index = 0; index < count; ++index)
    {
        UIControl* button = buttons[index];
        menu->AddControl(button);
        button->SetAnchor(UIControl::Anchor::Top, y);
        y += buttonHeight + kButtonGap;
        if (index == separatorAfter)
        {
            y += kButtonGap;
        }
    }
}
