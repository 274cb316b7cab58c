#pragma once

#include "Classes/ExternalChat/Logic/XChatMessagesStorage.h"
#include "Classes/ExternalChat/UI/ChatMsgListControlDelegate.h"
#include "Engine/Core/Math/Color.h"

class ChatMsgListControl;

namespace Pelma
{
class Font;
class UIControl;
class UIStaticText;
} // namespace Pelma

/// Shows one conversation's store in a scrolling message list: measures each message by its text, fills the cells
/// with the sender, the text and the time in the colours of the message's kind, and reports taps on messages.
class XChatMessagesList final : public ChatMsgListControlDelegate
{
public:
    class Listener
    {
    public:
        virtual void OnChatItemSelected(const XChatMessagesStorage::CellDataItem& item, int index) = 0;

    protected:
        ~Listener() = default;
    };

    static const Pelma::Color MSG_OWN_TEXT_COLOR;
    static const Pelma::Color MSG_TEXT_COLOR;
    static const Pelma::Color MSG_SYSTEM_COLOR;
    static const Pelma::Color MSG_WARNING_COLOR;
    static const Pelma::Color NICK_COLOR;
    static const Pelma::Color NICK_MODERATOR_COLOR;

    /// The list fills `parent`.
    explicit XChatMessagesList(Pelma::UIControl* parent);
    ~XChatMessagesList() override;
    XChatMessagesList(const XChatMessagesList&) = delete;
    XChatMessagesList& operator=(const XChatMessagesList&) = delete;

    void SetListener(Listener* newListener) { listener = newListener; }
    /// Measures a store that was filled while no list showed it, and shows its newest message.
    void SetStorage(XChatMessagesStorage* newStorage);
    XChatMessagesStorage* GetStorage() const { return storage.Get(); }
    /// Measures the message, stores it and shows it arrive.
    void PostMessage(const XChatMessagesStorage::CellDataItem& item);
    void CalcItemSize(XChatMessagesStorage::CellDataItem& item);
    void ShowLastItem();
    /// The font of the messages' text.
    Pelma::Font* GetFont() const;
    ChatMsgListControl* GetControl() const { return list.Get(); }

    int GetItemsCount() override;
    float GetItemHeightForIndex(int index) override;
    Pelma::RefPtr<Pelma::UIControl> GetItemControlForIndex(int index, Pelma::UIControl* reused) override;
    float GetMinimumItemControlHeight() override { return minItemHeight; }
    float GetTotalItemsHeight() override;

private:
    void OnCellClick(Pelma::BaseObject* caller, void* index, void* callerData);
    Pelma::UIStaticText* MessageTextOf(Pelma::UIControl* cell) const;

    Pelma::RefPtr<ChatMsgListControl> list;
    Pelma::RefPtr<Pelma::UIControl> cellPrototype;
    Pelma::RefPtr<XChatMessagesStorage> storage;
    float baseTextHeight = 0;
    float textMargins = 0;
    float minItemHeight = 0;
    Listener* listener = nullptr;
};
