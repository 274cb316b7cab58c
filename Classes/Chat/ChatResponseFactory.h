#pragma once

#include <map>
#include <memory>

class BaseChatResponse;
struct ChatActionData;

/// Decodes chat actions, into objects that it makes once and fills again for every action.
class ChatResponseFactory
{
public:
    ChatResponseFactory();
    ~ChatResponseFactory();

    /// Null when the action cannot be decoded. Valid until the next action of its kind.
    BaseChatResponse* GetChatResponse(const ChatActionData& action);

private:
    using Responses = std::map<int, std::unique_ptr<BaseChatResponse>>;

    Responses byAction;
    Responses byError;
    std::unique_ptr<BaseChatResponse> plain;
};
