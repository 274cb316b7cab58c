#pragma once

#include <string>
#include <vector>

/// Status lines that wait for a message panel to show them.
class XChatMsgBuffer
{
public:
    enum eMsgType : int
    {
        MSG_ANY_PANEL = 0, ///< delivered to any request
        MSG_CONTACT_PANEL = 1,
    };

    struct Msg
    {
        eMsgType type = MSG_ANY_PANEL;
        std::string text;
        std::string extra;
    };

    void PushMessage(const Msg& message);
    /// The oldest message of type 0 or `type`, taken out of the buffer.
    bool PopMessage(eMsgType type, Msg& out);

private:
    std::vector<Msg> messages;
};
