/*
 * Declares the list menu and the interface through which its owner learns of the choice and of the
 * menu opening and closing.
 */
#pragma once

#include "Classes/ExternalChat/UI/XChatBasePopupMenu.h"
#include "Classes/ExternalChat/UI/XChatSelection.h"

namespace Pelma
{
class UIStaticText;
}

/// Switches the contact list between all contacts and the blocked ones.
class XChatListMenu final : public XChatBasePopupMenu
{
public:
    // Only the switch must be implemented. The protected destructor keeps the menu from deleting
    // its listener through this type.
    class Listener
    {
    public:
        virtual void OnSwitchContactList(XChatSelection::eListType type) = 0;
        virtual void OnShowContactList() {}
        virtual void OnHideContactList() {}

    protected:
        ~Listener() = default;
    };

    XChatListMenu(Pelma::UIControl* root, Listener* listener);
    ~XChatListMenu() override;

    void Show() override;
    void Close() override;
    /// Switches to the block list, as its button does.
    void SwitchToBlocked() { OnBlockedContactsBtn(); }

private:
    void OnAllContactsBtn();
    void OnBlockedContactsBtn();
    void SwitchTo(const char* nameKey, XChatSelection::eListType type);

    // Counted references keep the buttons alive until the destructor has removed their handlers.
    Pelma::RefPtr<Pelma::UIControl> allContactsBtn;
    Pelma::RefPtr<Pelma::UIControl> blockedContactsBtn;
    Pelma::UIStaticText* listName;
    Listener* listener;
    Pelma::Message allTap;
    Pelma::Message blockedTap;
};
