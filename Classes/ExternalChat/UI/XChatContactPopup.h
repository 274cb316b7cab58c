#pragma once

#include "Classes/ExternalChat/Logic/XChatInstance.h"
#include "Classes/ExternalChat/UI/XChatBasePopupMenu.h"

#include <string>

/// The actions on the chosen contact or search result. Its opening button shows the contact's name and online state.
class XChatContactPopup final : public XChatBasePopupMenu
{
public:
    enum eContactAction
    {
        ACTION_ADD = 0, ///< or accept the friend request
        ACTION_REMOVE = 1,
        ACTION_DENY = 2,
        ACTION_PROFILE = 3,
        ACTION_BLOCK = 4,
        ACTION_UNBLOCK = 5,
        ACTION_COUNT = 6,
    };

    class Listener
    {
    public:
        virtual void OnContactAction(eContactAction action) = 0;
        virtual void OnContactMenuVisible(bool visible) = 0;

    protected:
        ~Listener() = default;
    };

    XChatContactPopup(Pelma::UIControl* root, Listener* listener);
    ~XChatContactPopup() override;

    void ConfigForFriend();
    void ConfigForRequest();
    void ConfigForContact();
    void ConfigForSearch();

    void SetNotBlocked(bool notBlocked) { notBlockedFlag = notBlocked; }
    /// The menu was last made for a friend request waiting for an answer.
    bool IsForRequest() const { return requestFlag; }
    /// 0 no mutual friend, 1 online, 2 offline.
    void AlignContactName(const std::wstring& name, XChatInstance::eOnlineStatus status);

    /// Whether the chat is connected; else, with `showError`, the player is told so.
    bool ValidConnectionOnClick(bool showError);

protected:
    void OnVisible(bool visible) override;

private:
    void Configure(std::initializer_list<Pelma::UIControl*> notBlocked, int separatorAfter);
    void OnContactBtn(eContactAction action);
    void OnBlockBtn();
    void OnUnblockBtn();
    void SwapButton(Pelma::UIControl* shown, Pelma::UIControl* hidden);

    bool notBlockedFlag = true;
    bool requestFlag = false;
    Listener* listener;
    Pelma::RefPtr<Pelma::UIControl> addBtn;
    Pelma::RefPtr<Pelma::UIControl> removeBtn;
    Pelma::RefPtr<Pelma::UIControl> denyBtn;
    Pelma::RefPtr<Pelma::UIControl> profileBtn;
    Pelma::RefPtr<Pelma::UIControl> blockBtn;
    Pelma::RefPtr<Pelma::UIControl> unblockBtn;
    Pelma::UIControl* nameText;
    Pelma::UIControl* onlineIcon;
    std::vector<std::pair<Pelma::UIControl*, Pelma::Message>> taps;
};
