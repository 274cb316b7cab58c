#pragma once

#include "Engine/UI/Controls/UITextFieldDelegate.h"

#include <string>

class XChatMessagingPanel;

/// The chat view as the message panel sees it: it binds conversations to the panel and sends what is typed.
class MessagingPanelStorageProvider : public Pelma::UITextFieldDelegate
{
public:
    enum eMessagingType
    {
        MESSAGING_NONE = 0,
        MESSAGING_CONTACT = 1,
        MESSAGING_ROOM = 2,
    };

    /// Binds the conversation's own store to the panel.
    virtual void SetupRealStorageForMsgPanel(XChatMessagingPanel* panel, const std::string& jid,
                                             eMessagingType type) = 0;
    virtual void SendText(const std::string& text, const std::string& jid, eMessagingType type) = 0;
};
