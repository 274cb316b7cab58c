#pragma once

#include "Engine/Core/Base/Message.h"
#include "Engine/Core/Base/RefPtr.h"

#include <string>

namespace Pelma
{
class BaseObject;
class UIControl;
struct UIEvent;
} // namespace Pelma

/// A drop-down of the chat screen: a button with a drop arrow opens a menu over a full-screen overlay; a tap on the
/// overlay or the back key closes it. The menu's height follows the buttons placed in it.
class XChatBasePopupMenu
{
public:
    /// The menu's own top and bottom margin, around its buttons.
    static constexpr float kMenuPadding = 24;
    /// Between two buttons; the same again after a separator.
    static constexpr float kButtonGap = 4;

    XChatBasePopupMenu(Pelma::UIControl* root, const std::string& overlayName, const std::string& menuName,
                       const std::string& buttonName);
    virtual ~XChatBasePopupMenu();
    XChatBasePopupMenu(const XChatBasePopupMenu&) = delete;
    XChatBasePopupMenu& operator=(const XChatBasePopupMenu&) = delete;

    virtual void Show();
    virtual void Close();
    /// Closes the menu and keeps it closed, its arrow hidden, until it is configured again.
    void Disable();
    bool IsOpen() const;
    bool IsEnabled() const { return enabled; }

    /// Stacks the buttons in the menu from its top, with a wider gap after the one at `separatorAfter` (-1 for none),
    /// and fits the menu's height to them.
    void PlaceButtons(Pelma::UIControl* const* buttons, int count, int separatorAfter);

protected:
    virtual void OnVisible(bool /*visible*/) {}

    Pelma::UIControl* GetRoot() const { return root; }
    Pelma::UIControl* GetMenu() const { return menu.Get(); }
    Pelma::UIControl* GetDropArrow() const { return dropArrow; }
    Pelma::UIControl* GetOpeningButton() const { return openingButton; }
    void SetEnabled(bool isEnabled) { enabled = isEnabled; }
    void SetButtonHeight(float height) { buttonHeight = height; }

private:
    void OnShowPopupBtn();
    void OnCloseTap();
    bool CustomSystemInput(Pelma::UIControl* control, Pelma::UIEvent* event);

    Pelma::UIControl* root;
    Pelma::RefPtr<Pelma::UIControl> overlay;
    Pelma::RefPtr<Pelma::UIControl> menu;
    Pelma::UIControl* dropArrow;
    Pelma::UIControl* openingButton;
    bool enabled = true;
    float buttonHeight = 1.0f;
    Pelma::Message showTap;
    Pelma::Message closeTap;
};
