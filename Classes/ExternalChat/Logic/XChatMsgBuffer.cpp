/*
 * Holds status lines in order of arrival and hands out the first one that fits the request,
 * leaving the others in place.
 */
#include "Classes/ExternalChat/Logic/XChatMsgBuffer.h"

void XChatMsgBuffer::PushMessage(const Msg& message)
{
    messages.push_back(message);
}

bool XChatMsgBuffer::PopMessage(eMsgType type, Msg& out)
{
    for (auto it = messages.begin(); it != messages.end(); ++it)
    {
        if (it->type == MSG_ANY_PANEL || it->type == type)
        {
            out = std::move(*it);
            messages.erase(it);
            return true;
        }
    }
    return false;
}
